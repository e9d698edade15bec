// The inspectors of a skill and of the fragment records.
#include "skilleditor/inspectors/RecordingRows.h"
#include "skilleditor/inspectors/SkillEditorStaticLang.h"
#include "skilleditor/timeline/AESkillData.h"

namespace vandrel {

namespace {

using Lang = SkillEditorStaticLang;

// Only 1 counts as knocked up. With any other value the height and delay are zeroed at every draw,
// so switching off drops the typed numbers and switching on again starts from 0.
void DrawKnockUp(SkillDataExpression& client, RecordingRows& rows)
{
    rows.Popup("是否击飞：", "down", Lang::YesOrNo);
    if (client.down != 1) {
        client.downHeight = client.downDelay = 0;
        return;
    }
    rows.Field("击飞高度：", "downHeight");
    rows.Field("击飞延时：", "downDelay");
}

void DrawPair(const std::string& leftLabel, int& left, const std::string& rightLabel, int& right)
{
    // This row supplies the shared line, hence the `false` that keeps each field from opening its
    // own.
    UIEditorUtil::Host().Row([&] {
        UIEditorUtil::DrawSingleLineWithIntLabel(leftLabel, left, {}, false);
        UIEditorUtil::DrawSingleLineWithIntLabel(rightLabel, right, {}, false);
    });
}

} // namespace

void AESkillData::DrawUI(bool& repaintImmediately)
{
    SkillDataExpression& client = Client();
    // The edited fields are spread over two objects, and each undo entry must name the one that
    // owns its field.
    RecordingRows rows(*this, repaintImmediately), clientRows(client, repaintImmediately);

    UIEditorUtil::DrawSingleLineWithPopup(" 技能类型：", Lang::SkillType, skillType);
    rows.Field("技能id:", "id");
    // Copied at every draw, so an undo need only restore `id`; the next draw brings the other two
    // along.
    skill_client_id = client.id = id;
    rows.Field("技能名称:", "name_preview");

    // Popup answers true only when the value differs after the draw, so the orders are not parsed
    // anew on idle draws.
    if (rows.Popup("攻击位置:", "attack_dist_type", Lang::AttackDistanceType)) {
        ParseToSkill(false);
        ParseSkillToOrder();
    }
    HideMoveAndReturn();
    if (attack_dist_type == kRangedInPlace)
        forwardOffset = 0;
    else
        rows.Field("站位前后偏移值:", "forwardOffset");

    rows.Popup("播放受击动作:", "show_hit", Lang::HitType);
    DrawKnockUp(client, clientRows);
    clientRows.Popup("施法者层级:", "attackLayer", Lang::AttackerLayerType);
}

void AESkillData::DrawOneBackArg(BackArg& data, int /*index*/)
{
    UIEditorUtil::Host().Row([&] {
        UIEditorUtil::DrawSingleLineWithStringLabel("受击动作:", data.hit_action, {}, false);
        UIEditorUtil::DrawSingleLineWithIntLabel("受击延迟:", data.delay, {}, false);
    });
    DrawPair("击退距离:", data.distance, "击退时间:", data.backTime);
    DrawPair("击退保持时间:", data.stayTime, "击退复位时间:", data.returnTime);
    UIEditorUtil::DrawSingleLineWithPopup("是否结算触发:", Lang::YesOrNo, data.isResult);
}

bool CustomPosition::DrawUI()
{
    constexpr GuiSize kLabel = {.width = 50};
    bool isAnyUnchanged = false;
    UIEditorUtil::Host().Row([&] {
        // The float row answers true for an unchanged value, so the result is false only when all
        // three coordinates change in one draw; editing x alone still gives true. `|=` does not
        // short-circuit, so all three fields are drawn.
        for (const auto& [label, value] : {std::pair("x:", &x), {"y:", &y}, {"z:", &z}})
            isAnyUnchanged |= UIEditorUtil::DrawSingleLineWithFloatLabel(label, *value, kLabel, false);
    });
    return isAnyUnchanged;
}

} // namespace vandrel
