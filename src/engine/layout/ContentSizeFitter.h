// Gives its rectangle the size that the object's text, picture or layout group asks for.
#pragma once

#include "engine/layout/LayoutController.h"

namespace vandrel {

class ContentSizeFitter : public LayoutController {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    static void Describe(TypeBuilder<ContentSizeFitter>& type);

    FitMode HorizontalFit() const { return horizontalFit; }
    void SetHorizontalFit(FitMode value) { ChangeLayout(horizontalFit, value); }
    FitMode VerticalFit() const { return verticalFit; }
    void SetVerticalFit(FitMode value) { ChangeLayout(verticalFit, value); }
    FitMode FitOn(int axis) const { return axis == kHorizontal ? horizontalFit : verticalFit; }

    void Arrange(int axis) override;

private:
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
};

} // namespace vandrel
