// A text that, with best fit on, takes the largest font size at which none of it is cut.
#pragma once

#include "engine/ui/Text.h"

namespace vandrel {

class MultilineBestFit : public Text {
public:
    static void Describe(TypeBuilder<MultilineBestFit>& type);

    // Of the last rebuild.
    int VisibleLines() const { return visibleLines; }

private:
    void PopulateMesh(Geometry& mesh) override;

    void GenerateLargestFit(TextSettings settings);

    int visibleLines = 0;
};

} // namespace vandrel
