// An emoji label that keeps punctuation from starting a line: it writes a line feed into its text before the character
// that the punctuation follows. Its spaces become no-break ones.
#pragma once

#include "presentation/ui/emoji/EmojiText.h"

namespace vandrel {

class EmojiTextPro : public EmojiText {
public:
    static void Describe(TypeBuilder<EmojiTextPro>& type);

    void OnTextChange();

    static inline const std::string Non_breaking_space = "\u00A0";

protected:
    void OnCreate() override;
    void PopulateMesh(Geometry& mesh) override;

private:
    Routine FixLineStarts(std::string laidOut);

    // Places in the text, in rising order.
    std::vector<int> FindLineFeedPlaces();
};

} // namespace vandrel
