// Where a picture lies in a UIAtlas, in pixels from the texture's top-left, and the sums that lead there.
#pragma once

#include "engine/base/Math.h"
#include "engine/reflect/Object.h"

namespace vandrel {

struct AtlasSprite : RefCounted {
    static void Describe(TypeBuilder<AtlasSprite>& type);

    bool hasBorder() const { return (borderLeft | borderRight | borderTop | borderBottom) != 0; }
    bool hasPadding() const { return (paddingLeft | paddingRight | paddingTop | paddingBottom) != 0; }

    void SetRect(int newX, int newY, int newWidth, int newHeight);
    void SetPadding(int left, int bottom, int right, int top);
    void SetBorder(int left, int bottom, int right, int top);
    void CopyFrom(const AtlasSprite& other) { *this = other; }
    void CopyBorderFrom(const AtlasSprite& other);

    std::string name = "Sprite";
    int x = 0, y = 0, width = 0, height = 0;
    int borderLeft = 0, borderRight = 0, borderTop = 0, borderBottom = 0;
    int paddingLeft = 0, paddingRight = 0, paddingTop = 0, paddingBottom = 0;
};

class AltasMath {
public:
    // From texture coordinates to pixels whose y runs from the top.
    static Rect ConvertToPixels(Rect rect, int width, int height, bool round);

    // To the nearest integer, ties to even.
    static int Round(float value) { return ToInt(std::nearbyint(value)); }
};

} // namespace vandrel
