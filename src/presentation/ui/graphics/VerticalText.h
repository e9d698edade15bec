// A text whose lines are turned into columns, a quarter turn to the left about its origin, with the glyphs upright.
#pragma once

#include "engine/ui/Text.h"

namespace vandrel {

class VerticalText : public Text {
private:
    void PopulateMesh(Geometry& mesh) override;
};

} // namespace vandrel
