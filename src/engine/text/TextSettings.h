// Everything, apart from the text itself, that decides how a text is laid out.
#pragma once

#include "engine/base/Math.h"
#include "engine/text/Typeface.h"

namespace vandrel {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// The point that an anchor names, from (0, 0) at the bottom-left to (1, 1) at the top-right.
inline Vector2 AnchorPivot(TextAnchor anchor)
{
    const int index = static_cast<int>(anchor);
    return {Clamp01(static_cast<float>(index % 3) / 2), Clamp01(1 - static_cast<float>(index / 3) / 2)};
}

enum class HorizontalOverflow { Wrap, Overflow };
enum class VerticalOverflow { Truncate, Overflow };

struct TextSettings {
    std::shared_ptr<const Typeface> typeface;
    std::shared_ptr<const Typeface> fallback; // for the characters that `typeface` lacks; optional
    Color color = Color::White();
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    float lineSpacing = 1;
    bool richText = true;

    Vector2 extents;           // of the area, in the units of the font size
    Vector2 pivot{0.5f, 0.5f}; // where in the area the origin of the vertices lies
    float pixelsPerUnit = 1;

    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalOverflow horizontalOverflow = HorizontalOverflow::Wrap;
    VerticalOverflow verticalOverflow = VerticalOverflow::Truncate;

    // Takes the largest size in this range at which the text fits, in place of `fontSize`.
    bool bestFit = false;
    int bestFitMinSize = 10;
    int bestFitMaxSize = 40;

    bool operator==(const TextSettings&) const = default;
};

} // namespace vandrel
