/*
 * Registers the list components with the engine's type registry. TogglePage stands beside
 * ScrollRectPages, whose header declares it, so one header here can bring more than one type to
 * register.
 */
#include "presentation/ui/lists/Module.h"

#include "engine/reflect/TypeBuilder.h"
#include "presentation/ui/lists/CenterOnChildScrollRect.h"
#include "presentation/ui/lists/ListViewLayout.h"
#include "presentation/ui/lists/LoopGridLayoutGroup.h"
#include "presentation/ui/lists/ScrollEdgeFade.h"
#include "presentation/ui/lists/ScrollRectDrag.h"
#include "presentation/ui/lists/ScrollRectPages.h"

namespace vandrel {

void RegisterUiLists()
{
    Types::Register<CenterOnChildScrollRect, ListViewLayout, LoopGridLayoutGroup>();
    Types::Register<ScrollEdgeFade, ScrollRectDrag, ScrollRectPages, TogglePage>();
}

} // namespace vandrel
