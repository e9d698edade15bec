// A component that sets the size of its own rectangle, or the places of its children.
#pragma once

#include "engine/layout/Layout.h"

namespace vandrel {

class LayoutController : public LayoutComponent {
public:
    static const std::vector<Ref<LayoutController>>& Enabled();

    virtual bool ArrangesChildren() const { return false; }
    virtual void Arrange(int axis) = 0;

    // Whether the sizes that its children ask for matter to it.
    virtual bool MeasuresChildren() const { return false; }

    void MarkDirty() { isDirty = true; }

    // Marked, or one of the rectangles that it watches has come, gone or changed its size.
    bool NeedsLayout() const { return isDirty || watched != Watch(); }
    void MarkClean();

protected:
    struct Watched {
        int instanceId;
        Vector2 size;

        bool operator==(const Watched&) const = default;
    };

    virtual std::vector<Watched> Watch() const { return {{InstanceId(), GetUiRect()->Size()}}; }

    void OnEnable() override;
    void OnDisable() override;

private:
    bool isDirty = true;
    std::vector<Watched> watched;
};

} // namespace vandrel
