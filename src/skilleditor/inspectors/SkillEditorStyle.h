// The looks of a host editor's timeline and lists.
#pragma once

#include "engine/gui/Gui.h"
#include "skilleditor/timeline/AEOrderData.h"

namespace vandrel {

struct SkillEditorStyle {
    static constexpr GuiStyle UnSelect = {.align = GuiAlign::TopLeft};
    static constexpr GuiStyle Selected = {}, CannotSelect = {};
    // These four hold equal default values, so for now order groups differ only in which object
    // they point to.
    static constexpr GuiStyle Style1 = {}, Style2 = {}, Style3 = {}, Style4 = {};
    static constexpr GuiStyle Transparent = {.textColor = {0.5f, 0.5f, 0.5f, 0.5f}};
    static constexpr GuiStyle TimelineArrow = {.background = {0.7f, 0.7f, 0.7f, 1}};
    static constexpr GuiStyle TimelineBGUIStyle = {.background = {0.16f, 0.16f, 0.16f, 1}};
    static constexpr GuiStyle SlideBlockWhite = {.background = Color::White()};
    // Mutable and shared by the whole program; it is empty until something assigns it, so check it
    // before use.
    static inline std::optional<GuiStyle> SelecButtontButtonStyle;

    // The pointers refer to the static styles above and so stay valid for the whole run. The map
    // is const, which rules out operator[], and at() throws for a type without an entry; use
    // find() where the type may be absent.
    static inline const std::map<OrderType, const GuiStyle*> OrderStyle = {
        {OrderType::Charge, &Style2},         {OrderType::Move, &Style2},      {OrderType::EndAction, &Style2},
        {OrderType::ReturnPos, &Style2},      {OrderType::Action, &Style1},    {OrderType::Blood, &Style1},
        {OrderType::SlowDown, &Style1},       {OrderType::Sound, &Style1},     {OrderType::DelayShock, &Style4},
        {OrderType::AttackEffect, &Style4},   {OrderType::HitEffect, &Style4}, {OrderType::BulletEffect, &Style4},
        {OrderType::ActionFrameSet, &Style4},
    };
};

} // namespace vandrel
