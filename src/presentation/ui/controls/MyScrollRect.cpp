/*
 * Extends the scroll view's three drag handlers. Each lets the base class do its work, then raises
 * the native event, and then calls the script function with the scene object. The script functions
 * are single and replaced by the Add methods, while native code uses the public events directly.
 */
#include "presentation/ui/controls/MyScrollRect.h"

#include "engine/reflect/TypeBuilder.h"
#include "presentation/common/GetOrAdd.h"

namespace vandrel {

void MyScrollRect::Describe(TypeBuilder<MyScrollRect>& type)
{
    type.ForScripts()
        .Function("Get", &GetOrAdd<MyScrollRect>)
        .Method("AddBeginDrag", &MyScrollRect::AddBeginDrag)
        .Method("AddOnDrag", &MyScrollRect::AddOnDrag)
        .Method("AddEngDrag", &MyScrollRect::AddEngDrag)
        .Method("RemoveDrag", &MyScrollRect::RemoveDrag);
}

void MyScrollRect::RemoveDrag()
{
    onBeginDragLua = onDragLua = onEndDragLua = {};
    onBeginDragNative = onDragNative = onEndDragNative = {};
}

void MyScrollRect::OnBeginDrag(PointerEventData& event)
{
    // This override hides the base handler, so without the call the view itself would not learn of
    // the drag.
    ScrollView::OnBeginDrag(event);
    onBeginDragNative();
    onBeginDragLua(GetSceneObject());
}

void MyScrollRect::OnDrag(PointerEventData& event)
{
    ScrollView::OnDrag(event);
    onDragNative();
    onDragLua(GetSceneObject());
}

void MyScrollRect::OnEndDrag(PointerEventData& event)
{
    ScrollView::OnEndDrag(event);
    onEndDragNative();
    onEndDragLua(GetSceneObject());
}

void MyScrollRect::OnDestroy()
{
    ScrollView::OnDestroy();
    RemoveDrag();
}

} // namespace vandrel
