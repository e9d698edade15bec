// The inspector of each kind of order.
#include "skilleditor/inspectors/RecordingRows.h"
#include "skilleditor/inspectors/SkillEditorStaticLang.h"
#include "skilleditor/records/MyStaticEffect.h"
#include "skilleditor/records/PlayerData.h"
#include "skilleditor/timeline/AESkillData.h"

namespace vandrel {

namespace {

using Lang = SkillEditorStaticLang;

constexpr GuiSize kWide = {.width = UIEditorUtil::HalfViewWidth};
// Caps the number of intervals a user can type; a longer list that is already stored is still
// drawn whole.
constexpr int kMostDamageStages = 100;
constexpr int kMoveTimeOfStillEffect = 1000;

InspectorHost& Host()
{
    return UIEditorUtil::Host();
}

// A new effect gets editable ids and a scene object. An existing one shows its ids as text and
// edits the model path instead.
void DrawEffectIdentity(EffectOrder& effect)
{
    const bool wasNew = effect.IsNewCreate;
    Host().Toggle("是否创建新的特效?", effect.IsNewCreate);
    if (effect.IsNewCreate) {
        // Only the step from off to on takes a fresh id. Asking whenever the toggle is on would
        // replace the id at every draw.
        if (!wasNew)
            effect.id = MyStaticEffect::GetNewSkillId();
        UIEditorUtil::DrawSingleLineWithIntLabel("id:", effect.id);
        UIEditorUtil::DrawSingleLineWithIntLabel("镜像id:", effect.link_id);
        UIEditorUtil::DrawSingleLineWithObjectLabel("指定模型Go:", effect.effectGo, {}, kWide);
        return;
    }
    Host().Row([&] {
        Host().Label(fmt::format("特效Id:{}", effect.id), {});
        Host().Button("搜索", {});
    });
    Host().Label(fmt::format("镜像特效id:{}", effect.link_id), {});
    UIEditorUtil::DrawSingleLineWithStringLabel("模型路径:", effect.effects_name);
}

void DrawFlight(EffectOrder& bullet, RecordingRows& rows)
{
    rows.Field("子弹结束飞行时间*1000:", "move_time");
    rows.Field("子弹速度:", "bullet_speed");
    rows.Field("子弹开始飞行停留时间:", "effects_wait_time");
    rows.Field("子弹结束飞行停留时间:", "effects_end_wait_time");
    // A bullet offers no choice of layer, turning or position, so every draw forces them:
    // layerType 0 is "前景" and posType 1 is "自己身上" in the label lists.
    bullet.needTurn = bullet.layerType = 0;
    bullet.posType = 1;
}

void DrawPlacement(EffectOrder& effect, RecordingRows& rows)
{
    rows.Popup("特效层次类型:", "layerType", Lang::EffectLayerType);
    rows.Popup("特效位置类型: ", "posType", Lang::EffectPosType);
    rows.Popup("是否需要翻转:", "needTurn", Lang::YesOrNo);
    // The counterpart of DrawFlight: an effect that does not fly has its speed and offsets cleared
    // and a fixed move time set at every draw, whatever they held before.
    effect.move_time = kMoveTimeOfStillEffect;
    effect.bullet_speed = effect.offsetX = effect.offsetY = 0;
}

} // namespace

void ChargeOrder::DrawUI(AESkillData& curSkill, bool& repaintImmediately)
{
    RecordingRows rows(*this, repaintImmediately);
    rows.Tip("Tips:蓄力从技能开始计算,不能调整延时");
    const float prior = PlayTime;
    // True means unchanged here, so an idle draw ends at this point and leaves no undo entry.
    if (UIEditorUtil::DrawSingleLineWithFloatLabel("蓄力时间:", PlayTime))
        return;
    curSkill.chargeOrder->PlayTime = PlayTime;
    UndoStep step;
    curSkill.ComputeAllOrder(step);
    // The charge time's own entry joins the step that was handed to ComputeAllOrder, so the edit
    // and the recomputation are recorded as one operation. `prior` was read before the row was
    // drawn, because the row edits PlayTime in place.
    step.push_back(rows.EntryFor("PlayTime", prior));
    rows.Record(std::move(step));
}

void MoveOrder::DrawUI(AESkillData& curSkill, bool& repaintImmediately)
{
    RecordingRows::Tip(
        "Tips:移动从蓄力结束后开始,不能调整延时,因为使用速度控制移动时间,所以不能调整移动时间,显示也只是固定值");
    RecordingRows(*this, repaintImmediately).Popup("移动类型:", "MoveType", MoveTypeSelect);
    // The speed lives in the client record, so its undo entry must name that record as the
    // controller, not this order.
    RecordingRows(curSkill.Client(), repaintImmediately).Field("移动速度:", "move_speed");
}

void ActionOrder::DrawUI(AESkillData& curSkill, bool& repaintImmediately)
{
    RecordingRows rows(*this, repaintImmediately);
    rows.Tip("Tips:调整动作时,震动飘血特效等指令的延时也会一起同步调整");
    // Without a role there are no animation names to offer, so the action is typed by hand instead
    // of picked.
    const Ref<AEPlayerData> role = CalibrationRole();
    if (!role) {
        Host().Label("Error: 进攻方没有配置进攻模型配置 或 配置中模型路径错误 可自行配置", {});
        UIEditorUtil::DrawSingleLineWithStringLabel("动作:", actions, kWide);
        return;
    }
    const std::vector<std::string>& names = role->animNames;
    if (names.empty())
        return;

    // The stored action may lack the "skill" prefix: "1" finds "skill1" as well as "1", and the
    // first match in the list wins. A picked name is stored whole, so "skill1" matches directly at
    // the next draw. With no match selectId keeps its value.
    const auto current = std::ranges::find_if(
        names, [&](const std::string& name) { return name == fmt::format("skill{0}", actions) || name == actions; });
    if (current != names.end())
        selectId = static_cast<int>(current - names.begin());
    UIEditorUtil::DrawSingleLineWithPopup("动作：", names, selectId);
    // lastSelectId lasts between draws, so a difference counts whether it came from the pop-up or
    // from the lookup above.
    if (selectId == lastSelectId)
        return;

    const std::string& chosen = names[CheckIndex(selectId, names.size())];
    // Must come before the assignments below, since the entries for lastSelectId and actions have
    // to carry the earlier values.
    rows.Record({rows.EntryFor("selectId", selectId), rows.EntryFor("lastSelectId", lastSelectId),
                 rows.EntryFor("actions", actions)});
    actions = chosen;
    lastSelectId = selectId;
    // Set before the end action is checked, so that the check runs with the new animation's length
    // in place.
    PlayTime = role->GetAnimTimeByName(chosen);
    curSkill.endActionOrder->CheckStartTime(curSkill.TotalTime, curSkill, 0, false);
}

void ActionFrameSetOrder::DrawUI(AESkillData& curSkill, bool& repaintImmediately)
{
    RecordingRows rows(*this, repaintImmediately);
    rows.Tip("Tips:动作帧调整只能在动作时间内进行设置");
    rows.Field("修改时间：", "PlayTime");
    rows.Field("时间倍率：", "times");
    // A mismatch between the shown and the stretched time reruns the check of the action order,
    // not of this one, and asks for a repaint even when neither row recorded a change.
    if (ShowPlayTime() != StretchedTime()) {
        curSkill.actionOrder->CheckStartTime(AESkillData::kUnboundedTime, curSkill, 0, false);
        repaintImmediately = true;
    }
}

void ShockOrder::DrawUI(AESkillData&, bool& repaintImmediately)
{
    RecordingRows rows(*this, repaintImmediately);
    rows.Tip("Tips:受击震动在受击时开始,不能调整延时;延时震动在动作开始之后,可以调整延时");
    // Each field opens a row of its own; within this outer row GuiInspectorHost keeps both on one
    // line.
    Host().Row([&] {
        rows.Field("震动延时:", "StartTime");
        rows.Field("震动时间:", "PlayTime");
    });
    rows.Field("震动范围-x :", "shock_range_x");
    rows.Field("震动范围-y :", "shock_range_y");
    rows.Field("震动频率:", "shock_rate");
}

void BloodOrder::DrawUI(AESkillData&, bool& repaintImmediately)
{
    RecordingRows rows(*this, repaintImmediately);
    rows.Tip("Tips:飘血在受击之后,可以调整延时");
    rows.Field("触发飘血时间:", "StartTime");

    const bool wasMultistage = IsMutiDamege;
    Host().Toggle("是否多段伤害", IsMutiDamege);
    if (IsMutiDamege) {
        rows.Field("多段伤害攻击次数:", "multistage_amount");
        // Field has no widget for a list, so Watch compares the whole array before and after the
        // draw and records it as one value.
        rows.Watch("mul_interval", [&] {
            UIEditorUtil::DrawSingleLineWithUnknownLengthIntArray("多段伤害间隔:", mul_interval, kMostDamageStages);
        });
    }
    // The rows above have recorded their own edits; only a flip of the toggle is left to record.
    if (IsMutiDamege == wasMultistage)
        return;
    UndoStep step = {rows.EntryFor("IsMutiDamege", wasMultistage)};
    // Switching off resets the details to a single hit, and std::exchange passes the old values to
    // the undo step. With 3 hits and {0, 200, 200}, the fields become 1 and {0} while the entries
    // keep 3 and {0, 200, 200}, so all three fields go back together.
    if (!IsMutiDamege) {
        step.push_back(rows.EntryFor("multistage_amount", std::exchange(multistage_amount, 1)));
        step.push_back(rows.EntryFor("mul_interval", std::exchange(mul_interval, {0})));
    }
    rows.Record(std::move(step));
}

void SlowDownOrder::DrawUI(AESkillData&, bool& repaintImmediately)
{
    RecordingRows rows(*this, repaintImmediately);
    rows.Tip("Tips:施法减速在动作开始之后,可以调整延时");
    rows.Field("施法延迟: ", "StartTime");
    rows.Field("施法减速时长:", "PlayTime");
    rows.Field("施法减速频率:", "scale_rate");
}

void EffectOrder::DrawUI(AESkillData&, bool& repaintImmediately)
{
    RecordingRows rows(*this, repaintImmediately);
    rows.Tip("Tips:施法特效与弹道特效一定在动作开始之后,受击特效一定在受击之后");
    DrawEffectIdentity(*this);
    rows.Field("特效延迟时间:", "StartTime");
    rows.Field("播放时长:", "PlayTime");
    rows.Popup("是否循环播放:", "effects_loop", Lang::YesOrNo);
    rows.Field("音效Id:", "soundId");
    // The two branches must stay exclusive, because each overwrites fields that the other lets the
    // user edit, such as posType and bullet_speed.
    OrderType == OrderType::BulletEffect ? DrawFlight(*this, rows) : DrawPlacement(*this, rows);
}

void EndActionOrder::DrawUI(AESkillData& curSkill, bool& repaintImmediately)
{
    RecordingRows rows(*this, repaintImmediately);
    rows.Tip("Tips:收招在动作开始之后,可以通过调整飘血延时调整收招时间");
    const int priorTime = actions_time;
    const float priorLength = PlayTime;
    UIEditorUtil::DrawSingleLineWithIntLabel("收招时间:", actions_time);
    PlayTime = static_cast<float>(actions_time);
    // Both go back together. Otherwise the draw after a redo would take it for an edit, and empty the redo stack.
    if (actions_time != priorTime)
        rows.Record({rows.EntryFor("actions_time", priorTime), rows.EntryFor("PlayTime", priorLength)});
    // Compares the length, not the typed number: a PlayTime of 350.5 beside an actions_time of 350
    // becomes 350 and leads to a recomputation even when nothing was typed.
    if (PlayTime == priorLength)
        return;
    UndoStep step;
    curSkill.ComputeAllOrder(step);
    rows.Record(std::move(step));
}

void ReturnOrder::DrawUI(AESkillData&, bool&)
{
    RecordingRows::Tip("Tips:回到位置在收招结束之后,不可调整时间");
}

} // namespace vandrel
