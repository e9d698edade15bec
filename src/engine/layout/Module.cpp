/*
 * Makes the layout classes and the names of the text anchors known to the type registry in one
 * call.
 */
#include "engine/layout/Module.h"

#include "engine/layout/ContentSizeFitter.h"
#include "engine/layout/GridLayoutGroup.h"
#include "engine/layout/LayoutElement.h"
#include "engine/layout/LinearLayoutGroup.h"
#include "engine/reflect/TypeBuilder.h"

namespace vandrel {

void RegisterLayout()
{
    using enum TextAnchor;
    // The groups' `childAlignment` property is of this enum, which is registered here with access
    // for scripts.
    Types::RegisterEnum<TextAnchor>({{"UpperLeft", UpperLeft},
                                     {"UpperCenter", UpperCenter},
                                     {"UpperRight", UpperRight},
                                     {"MiddleLeft", MiddleLeft},
                                     {"MiddleCenter", MiddleCenter},
                                     {"MiddleRight", MiddleRight},
                                     {"LowerLeft", LowerLeft},
                                     {"LowerCenter", LowerCenter},
                                     {"LowerRight", LowerRight}},
                                    Access::Scripts);
    // Base classes stand before those derived from them, as with LayoutGroup, LinearLayoutGroup
    // and the row and column groups. RectOffset also precedes LayoutGroup, whose padding has that
    // type.
    Types::Register<Layout, RectOffset, LayoutElement, ContentSizeFitter, LayoutGroup, LinearLayoutGroup,
                    HorizontalLayoutGroup, VerticalLayoutGroup, GridLayoutGroup>();
}

} // namespace vandrel
