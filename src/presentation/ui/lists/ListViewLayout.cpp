/*
 * Publishes a list view's settings, enums and a few methods to the type registry under fixed
 * string names. It does no layout work itself: Describe only maps names to members, so the
 * registry can reach them without knowing the class.
 */
#include "presentation/ui/lists/ListViewLayout.h"

#include "engine/reflect/TypeBuilder.h"

namespace vandrel {

void ListViewLayout::Describe(TypeBuilder<ListViewLayout>& type)
{
    // The strings are separate from the C++ names, so a member can be renamed freely while its
    // string must stay for whatever looks it up. They differ for "template", a C++ keyword, whose
    // member is itemTemplate. Enum values are listed one by one, so a new value has no name in the
    // registry until it is added here.
    type.ForBoth()
        .Enum<ListLayout>({{"Horizontal", ListLayout::Horizontal},
                           {"Vertical", ListLayout::Vertical},
                           {"Grid", ListLayout::Grid},
                           {"Custom", ListLayout::Custom}})
        .Enum<Axis>({{"Horizontal", Axis::Horizontal}, {"Vertical", Axis::Vertical}})
        .Enum<Corner>({{"UpperLeft", Corner::UpperLeft},
                       {"UpperRight", Corner::UpperRight},
                       {"LowerLeft", Corner::LowerLeft},
                       {"LowerRight", Corner::LowerRight}})
        .Enum<GridConstraint>({{"ColumnCount", GridConstraint::ColumnCount}, {"RowCount", GridConstraint::RowCount}})
        .Field("layout", &ListViewLayout::layout)
        .Field("padding", &ListViewLayout::padding)
        .Field("childAlignment", &ListViewLayout::childAlignment)
        .Field("spacing", &ListViewLayout::spacing)
        .Field("startAxis", &ListViewLayout::startAxis)
        .Field("startCorner", &ListViewLayout::startCorner)
        .Field("gridConstraint", &ListViewLayout::gridConstraint)
        .Field("gridConstraintCount", &ListViewLayout::gridConstraintCount)
        .Field("anchorsAutoChange", &ListViewLayout::anchorsAutoChange)
        .Field("horizontalSizeFit", &ListViewLayout::horizontalSizeFit)
        .Field("verticalSizeFit", &ListViewLayout::verticalSizeFit)
        .Field("recycleDeActive", &ListViewLayout::recycleDeActive)
        .Field("preCreateCount", &ListViewLayout::preCreateCount)
        .Field("controlChildSize", &ListViewLayout::controlChildSize)
        .Field("cellSize", &ListViewLayout::cellSize)
        .Field("template", &ListViewLayout::itemTemplate)
        .Field("scrollRect", &ListViewLayout::scrollRect)
        .Field("content", &ListViewLayout::content)
        .Field("previewDataCount", &ListViewLayout::previewDataCount);
    // Kept apart from the fields above because this access level is for scripts alone.
    type.ForScripts()
        .Method("IsGridLayout", &ListViewLayout::IsGridLayout)
        .Method("IsNotCustomLayout", &ListViewLayout::IsNotCustomLayout)
        .Method("IsNotScroll", &ListViewLayout::IsNotScroll)
        .Method("IsNotAnchorsAutoChange", &ListViewLayout::IsNotAnchorsAutoChange)
        .Method("Refresh", &ListViewLayout::Refresh)
        .Method("SetRuntimeInstance", &ListViewLayout::SetRuntimeInstance);
}

} // namespace vandrel
