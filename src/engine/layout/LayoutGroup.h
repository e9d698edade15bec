// The base of the components that place their active children, from the top-left.
#pragma once

#include "engine/layout/LayoutController.h"
#include "engine/text/TextSettings.h"

namespace vandrel {

struct RectOffset {
    static void Describe(TypeBuilder<RectOffset>& type);

    // Before the first child, and on both sides together.
    float Leading(int axis) const { return axis == kHorizontal ? left : top; }
    float Total(int axis) const { return axis == kHorizontal ? left + right : top + bottom; }

    bool operator==(const RectOffset&) const = default;

    float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public LayoutController, public LayoutSource {
public:
    static void Describe(TypeBuilder<LayoutGroup>& type);

    RectOffset Padding() const { return padding; }
    void SetPadding(RectOffset value) { ChangeLayout(padding, value); }
    TextAnchor ChildAlignment() const { return childAlignment; }
    void SetChildAlignment(TextAnchor value) { ChangeLayout(childAlignment, value); }

    bool ArrangesChildren() const final { return true; }

protected:
    std::vector<Ref<UiRect>> ArrangedChildren() const;

    // The room within the padding.
    float InnerSize(int axis) const { return GetUiRect()->Size()[axis] - padding.Total(axis); }

    // From the left or the top edge to content of this size, padded and aligned.
    float StartOf(int axis, float contentSize) const;

    // 0 for the left or the top, 1 for the right or the bottom.
    float AlignmentOn(int axis) const;

    static void Place(UiRect& child, int axis, float start, float size);

private:
    std::vector<Watched> Watch() const override;

    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
};

} // namespace vandrel
