// Layout groups that put their children in one row or one column.
#pragma once

#include "engine/layout/LayoutGroup.h"

namespace vandrel {

// Does the work for both rows and columns. The derived classes differ only in the axis that they
// hand to the constructor, and the code compares each `axis` with it to choose between adding up
// and lining up.
class LinearLayoutGroup : public LayoutGroup {
public:
    static void Describe(TypeBuilder<LinearLayoutGroup>& type);

    float Spacing() const { return spacing; }
    void SetSpacing(float value) { ChangeLayout(spacing, value); }

    // Whether children get the size that they ask for, in place of keeping their own.
    bool ChildControlWidth() const { return childControlWidth; }
    void SetChildControlWidth(bool value) { ChangeLayout(childControlWidth, value); }
    bool ChildControlHeight() const { return childControlHeight; }
    void SetChildControlHeight(bool value) { ChangeLayout(childControlHeight, value); }

    // Whether every child takes a share of the room that is left over.
    bool ChildForceExpandWidth() const { return childForceExpandWidth; }
    void SetChildForceExpandWidth(bool value) { ChangeLayout(childForceExpandWidth, value); }
    bool ChildForceExpandHeight() const { return childForceExpandHeight; }
    void SetChildForceExpandHeight(bool value) { ChangeLayout(childForceExpandHeight, value); }

    LayoutSizes MeasureLayout(int axis) override;
    void Arrange(int axis) override;
    // With neither axis controlled, the sizes that children ask for are not read, so
    // Layout::MarkDirty need not climb to this group.
    bool MeasuresChildren() const override { return childControlWidth || childControlHeight; }

protected:
    explicit LinearLayoutGroup(int mainAxis) : mainAxis(mainAxis) {}

private:
    // A child with its sizes on a single axis, built anew for each measuring or arranging call.
    struct Item {
        Ref<UiRect> rect;
        LayoutSizes sizes;
    };

    bool ControlsSize(int axis) const { return axis == kHorizontal ? childControlWidth : childControlHeight; }
    std::vector<Item> MeasureChildren(int axis) const;
    // Leaves out the padding, which MeasureLayout adds and InnerSize has already taken off.
    LayoutSizes Combine(const std::vector<Item>& items, int axis) const;
    void ArrangeAlong(const std::vector<Item>& items, int axis) const;
    void ArrangeAcross(const std::vector<Item>& items, int axis) const;
    // The cell is the child's part of the room, and may be larger than the child when the group
    // does not control its size.
    void PlaceInCell(const Item& item, int axis, float start, float cellSize) const;

    // Either kHorizontal or kVertical, given at construction and without a setter.
    int mainAxis;
    // Lies between neighbours on the main axis only, not before the first or after the last.
    float spacing = 0;
    // With all four off, children keep their sizes and are only moved.
    bool childControlWidth = false, childControlHeight = false;
    bool childForceExpandWidth = false, childForceExpandHeight = false;
};

// A row, filled from left to right in the order of the children.
class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    static void Describe(TypeBuilder<HorizontalLayoutGroup>& type);

    HorizontalLayoutGroup() : LinearLayoutGroup(kHorizontal) {}
};

// A column, filled from the top down in the order of the children.
class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    static void Describe(TypeBuilder<VerticalLayoutGroup>& type);

    VerticalLayoutGroup() : LinearLayoutGroup(kVertical) {}
};

} // namespace vandrel
