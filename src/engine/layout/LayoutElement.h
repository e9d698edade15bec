// Overrides the sizes that its object asks of a layout, or takes the object out of its parent's group.
#pragma once

#include "engine/layout/Layout.h"

namespace vandrel {

class LayoutElement : public LayoutComponent, public LayoutSource {
public:
    static void Describe(TypeBuilder<LayoutElement>& type);

    bool IgnoresLayout() const { return ignoreLayout; }
    void SetIgnoreLayout(bool value) { ChangeLayout(ignoreLayout, value); }

    // A negative size is left to the object's other components.
    float MinWidth() const { return minWidth; }
    void SetMinWidth(float value) { ChangeLayout(minWidth, value); }
    float MinHeight() const { return minHeight; }
    void SetMinHeight(float value) { ChangeLayout(minHeight, value); }
    float PreferredWidth() const { return preferredWidth; }
    void SetPreferredWidth(float value) { ChangeLayout(preferredWidth, value); }
    float PreferredHeight() const { return preferredHeight; }
    void SetPreferredHeight(float value) { ChangeLayout(preferredHeight, value); }
    float FlexibleWidth() const { return flexibleWidth; }
    void SetFlexibleWidth(float value) { ChangeLayout(flexibleWidth, value); }
    float FlexibleHeight() const { return flexibleHeight; }
    void SetFlexibleHeight(float value) { ChangeLayout(flexibleHeight, value); }

    LayoutSizes MeasureLayout(int axis) override;
    int LayoutPriority() const override { return 1; }

private:
    bool ignoreLayout = false;
    float minWidth = LayoutSizes::kUnset, minHeight = LayoutSizes::kUnset;
    float preferredWidth = LayoutSizes::kUnset, preferredHeight = LayoutSizes::kUnset;
    float flexibleWidth = LayoutSizes::kUnset, flexibleHeight = LayoutSizes::kUnset;
};

} // namespace vandrel
