// A scroll view that reports its drags, first to native code and then to a script.
#pragma once

#include "engine/script/ScriptReference.h"
#include "engine/widgets/ScrollView.h"

namespace vandrel {

class MyScrollRect : public ScrollView {
public:
    using VoidFunc = Event<>::Handler;

    static void Describe(TypeBuilder<MyScrollRect>& type);

    void AddBeginDrag(ScriptFunction function) { onBeginDragLua = std::move(function); }
    void AddOnDrag(ScriptFunction function) { onDragLua = std::move(function); }
    void AddEngDrag(ScriptFunction function) { onEndDragLua = std::move(function); }

    // Drops the native listeners too.
    void RemoveDrag();

    void OnBeginDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData& event) override;

    Event<> onBeginDragNative, onDragNative, onEndDragNative;

protected:
    void OnDestroy() override;

private:
    ScriptFunction onBeginDragLua, onDragLua, onEndDragLua;
};

} // namespace vandrel
