// The settings that the scripts' own list view reads. It does no work itself.
#pragma once

#include "engine/layout/LayoutGroup.h"
#include "engine/script/ScriptReference.h"
#include "engine/widgets/ScrollView.h"

namespace vandrel {

class ListViewLayout : public Component {
public:
    enum class ListLayout { Horizontal = 1, Vertical, Grid, Custom };
    enum class Axis { Horizontal, Vertical };
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class GridConstraint { ColumnCount = 1, RowCount };

    static void Describe(TypeBuilder<ListViewLayout>& type);

    bool IsGridLayout() const { return layout == ListLayout::Grid; }
    bool IsNotCustomLayout() const { return layout != ListLayout::Custom; }
    bool IsNotScroll() const { return !scrollRect; }
    bool IsNotAnchorsAutoChange() const { return !anchorsAutoChange; }

    // Both are for an editor's preview; the client has none.
    void Refresh() {}
    void SetRuntimeInstance(const ScriptTable&) {}

    ListLayout layout = ListLayout::Vertical;
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    Vector2 spacing;
    Axis startAxis = Axis::Horizontal;
    Corner startCorner = Corner::UpperLeft;
    GridConstraint gridConstraint = GridConstraint::ColumnCount;
    int gridConstraintCount = 2;
    bool anchorsAutoChange = true;
    bool horizontalSizeFit = false;
    bool verticalSizeFit = false;
    bool recycleDeActive = false;
    int preCreateCount = 2;
    bool controlChildSize = false;
    Vector2 cellSize{100};
    Ref<SceneObject> itemTemplate; // "template" to scripts and files
    Ref<ScrollView> scrollRect;
    Ref<UiRect> content;
    int previewDataCount = 5;
};

} // namespace vandrel
