// The widgets that inspectors are drawn with. The editor window that shows them supplies these.
#pragma once

#include "engine/gui/Gui.h"
#include "engine/scene/SceneObject.h"

namespace vandrel {

// This base draws nothing and leaves every value as it is.
class InspectorHost {
public:
    virtual ~InspectorHost() = default;

    virtual void Row(const std::function<void()>& content) { content(); }
    virtual void Space(float /*pixels*/) {}
    virtual void Label(const std::string& /*text*/, GuiSize) {}
    virtual void FillRect(Rect, Color) {}
    virtual bool Button(const std::string& /*text*/, GuiSize) { return false; }

    virtual void Field(int&) {}
    virtual void Field(float&) {}
    virtual void Field(std::string&) {}
    virtual void Field(Ref<SceneObject>&) {}
    virtual void Toggle(const std::string& /*text*/, bool&) {}
    virtual void Popup(int& /*index*/, std::span<const std::string> /*options*/) {}
};

// The widgets of the engine's immediate GUI. An object is picked by typing its path in the scene.
class GuiInspectorHost : public InspectorHost {
public:
    void Row(const std::function<void()>& content) override;
    void Space(float pixels) override { Gui::Space(pixels); }
    void Label(const std::string& text, GuiSize size) override;
    void FillRect(Rect rect, Color color) override { Gui::FillRect(rect, color); }
    bool Button(const std::string& text, GuiSize size) override { return Gui::Button(text, size); }

    void Field(int& value) override { Gui::IntField(value, kNumberWidth); }
    void Field(float& value) override { Gui::FloatField(value, kNumberWidth); }
    void Field(std::string& value) override { Gui::TextField(value, kTextWidth); }
    void Field(Ref<SceneObject>& object) override;
    void Toggle(const std::string& text, bool& value) override { Gui::Toggle(text, value); }
    void Popup(int& index, std::span<const std::string> options) override { Gui::Popup(index, options, kTextWidth); }

private:
    static constexpr float kNumberWidth = 100, kTextWidth = 220;

    bool isInRow = false;
};

} // namespace vandrel
