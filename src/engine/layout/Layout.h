// Runs the layout groups and fitters that have something to do, and measures rectangles for them.
#pragma once

#include "engine/scene/SceneObject.h"

namespace vandrel {

// Axes, which also index a Vector2.
inline constexpr int kHorizontal = 0, kVertical = 1;

// What a rectangle asks for along one axis. `flexible` is its share of the room that is left over.
struct LayoutSizes {
    static constexpr float kUnset = -1;

    float min = kUnset, preferred = kUnset, flexible = kUnset;
};

// A component that has a say in its object's size. Of each size, the highest priority wins, then the largest.
struct LayoutSource {
    virtual ~LayoutSource() = default;

    // Widths are settled before any height is asked for.
    virtual LayoutSizes MeasureLayout(int axis) = 0;
    virtual int LayoutPriority() const { return 0; }
};

class Layout {
public:
    static void Describe(TypeBuilder<Layout>& type);

    // None of the sizes is negative, and the preferred one is at least the minimum.
    static LayoutSizes Measure(const UiRect& rect, int axis);

    // What the component's object asks for has changed.
    static void MarkDirty(const Component& component);

    // Lays out this rectangle and what is below it, without waiting for the frame.
    static void RebuildNow(UiRect& rect);

    // Lays out whatever has changed.
    static void Update();
};

// A component on a UI rectangle whose presence and settings bear on the layout.
class LayoutComponent : public Component {
protected:
    template <class T>
    void ChangeLayout(T& field, std::type_identity_t<T> value)
    {
        if (std::exchange(field, std::move(value)) != field)
            Layout::MarkDirty(*this);
    }

    void OnAttach() override { GetSceneObject()->MakeUiRect(); }
    void OnEnable() override { Layout::MarkDirty(*this); }
    void OnDisable() override { Layout::MarkDirty(*this); }
};

} // namespace vandrel
