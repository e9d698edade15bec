/*
 * Turns skill records into timed orders and back, and checks the times, corrections and reports on
 * the way. MakeSkill builds the orders from a client record with ParseSkillToOrder; after edits,
 * ParseToSkill carries them back into the records. The last three tests put such skills into an
 * editor and drive its play clock and its stand partly from scripts. Times are in milliseconds,
 * while the frames that the tests run are given in seconds.
 */
#include "SkillEditorTest.h"
#include "engine/base/Time.h"

namespace vandrel::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Timeline = SkillEditorTest;

// Keeps the sequence in which the skill lists its orders, so a test compares their order and their
// times at once.
std::vector<float> StartsOf(const AESkillData& skill)
{
    std::vector<float> starts;
    for (const Ref<AEOrderData>& order : skill.GetTempAllData())
        starts.push_back(order->StartTime);
    return starts;
}

TEST_F(Timeline, OrdersFollowEachOtherWithTheirDefaultTimings)
{
    const Ref<AESkillData> skill = MakeSkill();
    // After the charge the move starts at 300, and the action at 400, where the move ends. The
    // return starts at 700 and is included in the total of 800.
    EXPECT_THAT(StartsOf(*skill), ElementsAre(0, 300, 400, 500, 500, 700));
    EXPECT_EQ(skill->TotalTime, 800);
    EXPECT_EQ(skill->ComputeTotalTime(), 702);
    EXPECT_EQ(skill->move_time(), 250);

    // A skill that stays in place has no move and no return, which leaves four orders. The action
    // takes the move's start at 300, and what follows it comes 100 earlier too, at 400 instead of
    // 500. Building again replaces the earlier orders, or there would be more than four.
    skill->attack_dist_type = SkillData::kRangedInPlace;
    skill->ParseSkillToOrder();
    EXPECT_THAT(StartsOf(*skill), ElementsAre(0, 300, 400, 400));
    EXPECT_THAT([] { AESkillData().ParseSkillToOrder(); }, FailsWith("no skill-client record"));
}

TEST_F(Timeline, RecordsToOrdersToRecordsGivesBackWhatWentIn)
{
    const std::pair<int, const char*> effects[] = {
        {11, R"("relative": 1, "effects_delay_time": 50, "angle_my": 7, "effects_name": "a")"},
        {12, R"("effects_play_time": 40, "soundId": 2)"},
        {-3, R"("type": 2, "IsNewCreate": true, "offsetX": 5)"}};
    // Each record is parsed and written out again before it is remembered, so members that the
    // short texts above omit do not count as differences later.
    std::vector<std::string> before;
    for (const auto& [id, members] : effects) {
        WriteFile(Store(fmt::format("Effect/{}.json", id)), fmt::format(R"({{"id": {}, {}}})", id, members));
        before.push_back(ToJsonText(FromJsonText<Ref<EffectData>>(ReadFile(Store(fmt::format("Effect/{}.json", id))))));
    }
    const Ref<AESkillData> skill =
        MakeSkill(R"({"actions": "cut", "charge_time": 30, "rush_type": 1, "blood_delay_time": 70,
        "actions_time": 90, "mul_interval": [5, 6], "effects_action": [11, 0, 0, 0, 0, 0], "effects_hit": [12, 0, 0],
        "effects_bullet": [-3], "shock": [[10, 20, 1, 2, 3]]})");
    const std::string client = ToJsonText(skill->Expression) + skill->Expression->ShockText();

    skill->ParseToSkill(true);
    EXPECT_EQ(ToJsonText(skill->Expression) + skill->Expression->ShockText(), client);
    // The files held the short texts until now, so equality with the full ones also shows that
    // ParseToSkill(true) has written them.
    for (size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(ReadFile(Store(fmt::format("Effect/{}.json", effects[i].first))), before[i]);

    // With the last shake deleted the record's list must become empty and not keep the shake it
    // was built from.
    skill->DeleteMatchOrder(skill->shockOrders[0]->Id);
    skill->ParseToSkill(false);
    EXPECT_THAT(skill->Expression->shock, IsEmpty());
}

TEST_F(Timeline, EffectsAreNeitherDoubledNorSilentlyLost)
{
    WriteFile(Store("Effect/12.json"), R"({"id": 12})");
    const Ref<AESkillData> skill = MakeSkill(R"({"effects_hit": [0, 99, 12]})");
    // MakeSkill has already built the orders once, so this second build would show any doubling.
    // Of the three slots, 0 is empty and 99 has no record, which leaves effect 12 alone.
    Rebuild(*skill);
    ASSERT_EQ(skill->hitEffects.size(), 1u);

    // Clone adds the copy to the skill it is given, so three more hit effects now follow 12. The
    // record has room for three in all: 12, 13 and 14 move up from the first slot, and 15 is
    // reported because it no longer fits.
    for (int id = 13; id <= 15; ++id)
        Cast<EffectOrder>(skill->hitEffects[0]->Clone(skill.Get()))->id = id;
    skill->ParseToSkill(false);
    EXPECT_THAT(skill->Expression->effects_hit, ElementsAre(12, 13, 14));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("effect 15")));
}

TEST_F(Timeline, AStartOutOfSequenceIsCorrectedAndReported)
{
    const Ref<AESkillData> skill = MakeSkill(); // the action starts at 400
    // Being accepted and being reported are independent: the blood order with dt 0 is refused in
    // silence, while the end action is accepted with a message. The rows share one skill and run
    // in this order, so a corrected start stays in force for the rows below. A typical correction
    // is the action, which asks for 450 and goes back to 400, the end of the move. An effect at 0
    // is moved to the action's start, but one at -1 is left alone, and a shake may start before
    // the action.
    const struct {
        Ref<AEOrderData> order;
        float start, expected;
        int dt;
        bool isAccepted;
        const char* message;
    } cases[] = {
        {skill->moveOrder, 5, 300, 1, true, nullptr},
        {skill->actionOrder, 450, 400, 0, false, "###动作指令的开始时间不能在移动指令完成之后！"},
        {skill->bloodOrder, 50, 400, 0, false, nullptr},
        {skill->bloodOrder, 50, 400, 1, false, "###飘血指令必须在Model_Attr的当前技能的hit_time之后！"},
        {skill->endActionOrder, 400, 400, 1, true, "###收招动作由受击，飘血和多段伤害攻击间隔共同决定,不能拖动!"},
        {MakeRef<ActionFrameSetOrder>(), 0, 400, 0, false, "###动作帧的开始时间不能在动作开始之前"},
        {MakeRef<SlowDownOrder>(), 0, 400, 0, false, "###施法减速指令的开始时间不能在动作开始之前！"},
        {MakeRef<EffectOrder>(), 0, 400, 1, false, "###特效指令的开始时间不能在动作开始之前！"},
        {MakeRef<EffectOrder>(), -1, -1, 1, true, nullptr},
        {MakeRef<ShockOrder>(), 0, 0, 1, true, nullptr},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.order->GetType().name);
        each.order->StartTime = each.start;
        EXPECT_EQ(each.order->CheckStartTime(0, *skill, each.dt, false), each.isAccepted);
        EXPECT_EQ(each.order->StartTime, each.expected);
        // TakeErrors empties the list, so each row sees its own message and none from the row
        // before.
        EXPECT_EQ(TakeErrors(), each.message ? std::vector<std::string>{each.message} : std::vector<std::string>());
    }
}

TEST_F(Timeline, SpeedStretchesChangeTheActionsShownLength)
{
    AESkillData skill;
    skill.actionFrameSetOrders = {MakeRef<ActionFrameSetOrder>()};
    // Against the 1000 shown at normal speed, double speed takes 50 off and half speed adds 200. A
    // speed of 0 must still give a finite length, here 1100.
    for (const auto& [times, shown] : {std::pair(2.f, 950.f), {0.5f, 1200.f}, {0.f, 1100.f}, {1.f, 1000.f}}) {
        skill.actionFrameSetOrders[0]->times = times;
        // The shown length is read after this check has run with the changed speed.
        skill.actionOrder->CheckStartTime(0, skill, 0, false);
        EXPECT_EQ(skill.actionOrder->ShowPlayTime(), shown);
    }
}

TEST_F(Timeline, CopiesAreEqualButHaveIdsOfTheirOwn)
{
    const Ref<AESkillData> skill = MakeSkill(R"({"id": 4, "shock": [[1, 2, 3, 4, 5]]})");
    skill->id = 4;
    const Ref<AESkillData> copy = AESkillData::CopyOf(*skill);
    EXPECT_EQ(std::pair(copy->id, copy->Expression->id), std::pair(0, 0));
    EXPECT_EQ(copy->Expression->shock, skill->Expression->shock);
    // A value that no lookup here should give, so the 1 expected further down must have been
    // written by GetOrderById.
    int index = 9;
    for (const Ref<AEOrderData>& order : copy->GetTempAllData())
        EXPECT_FALSE(skill->GetOrderById(order->Id, index));
    EXPECT_TRUE(copy->shockOrders[0]->Equals(*skill->shockOrders[0]));

    // A shake may occur several times: the clone joins the skill, and both its position and its
    // hitIndex are 1.
    const Ref<AEOrderData> second = skill->shockOrders[0]->Clone(skill.Get());
    EXPECT_TRUE(skill->GetOrderById(second->Id, index) == second);
    EXPECT_EQ(std::pair(index, skill->shockOrders[1]->hitIndex), std::pair(1, 1));
    // Blood and return may exist once per skill. Cloning the first gives back the existing order,
    // cloning the second gives null, and both are reported.
    EXPECT_TRUE(skill->bloodOrder->Clone(skill.Get()) == skill->bloodOrder);
    // The deletion runs only if the clone was null, and its message in the list below proves that
    // it did.
    EXPECT_FALSE(skill->returnOrder->Clone(skill.Get()) || skill->DeleteMatchOrder(skill->bloodOrder->Id));
    EXPECT_THAT(TakeErrors(), ElementsAre("每个技能只能存在一个飘血指令！！！", "每个技能只能存在一个返回指令！！！",
                                          "###飘血指令不能删除"));
}

TEST_F(Timeline, ThePlayClockRunsToTheEndOfTheChain)
{
    const Ref<SkillEditorArt> editor = MakeEditor();
    editor->SkillVo->AeSkillDataList = {MakeSkill(), MakeSkill()};
    Lua("editor = SkillEditorArt.GetInstance(); editor:StartPlayTime(0, false); Time.timeScale = 0.5");
    // Ten frames of 0.04 s at half speed make 200 ms. The second StartPlayTime for the same skill
    // id must not set the clock back, which is why it may be called again while playing.
    RunFrames(10, 0.04);
    Lua("editor:StartPlayTime(0, false); near(editor.playTime, 200, 5); Time.timeScale = 1");
    RunSeconds(2);
    // The first skill counts up to its return at 700 and the last one with its return, 800, and
    // there the clock stops. Passing true starts again from 0, and so does a different skill id
    // even with false. Stopping puts the clock at the end of the chain.
    Lua(R"lua(
        equal(editor.playTime, 700 + 800)
        editor:StartPlayTime(0, true); equal(editor.playTime, 0)
        editor:StopPlayTime(); equal({editor.playTime, editor.TimeStartTime}, {1500, 0})
        editor:StartPlayTime(77, false); equal({editor.playTime, editor.curPlaySkillId}, {0, 77})
    )lua");
}

// Each skill lasts less than a 32-bit count of milliseconds, the chain more.
TEST_F(Timeline, AChainLongerThanThirtyTwoBitsKeepsItsEndAndItsPosition)
{
    // Half of this, 2,000,000,000, still fits a signed 32-bit integer, whose largest value is
    // 2,147,483,647; the whole does not.
    constexpr int64_t kEnd = 4'000'000'000;
    const Ref<SkillEditorArt> editor = MakeEditor();
    const Ref<AESkillData> first = MakeSkill(), last = MakeSkill();
    first->endActionOrder->StartTime = last->endActionOrder->StartTime = 0;
    first->endActionOrder->PlayTime = last->endActionOrder->PlayTime = kEnd / 2;
    // With its return hidden the last skill ends with its end action, so the chain is exactly kEnd
    // long.
    last->returnOrder->IsHide = true;
    editor->SkillVo->AeSkillDataList = {first, last};
    EXPECT_EQ(editor->SkillVo->GetMaxEndActionTime(), kEnd);

    editor->StartPlayTime(0, true);
    editor->playTime = kEnd - 1000;
    RunFrames(10, 0.05);
    // Ten frames of 0.05 s advance the clock by 500 ms. Near four thousand million a float has
    // steps of 256, so the tolerance of 30 would show a position kept in one.
    EXPECT_NEAR(editor->playTime, kEnd - 500, 30);
    RunSeconds(1);
    EXPECT_EQ(editor->playTime, kEnd);
    editor->StopPlayTime();
    EXPECT_EQ(Eval<double>("SkillEditorArt.GetInstance().playTime"), kEnd);
}

TEST_F(Timeline, TheStandNamesItsCalibrationRoleAndItsMissingModels)
{
    const Ref<SkillEditorArt> editor = MakeEditor();
    editor->SkillVo->EnemyPos[1]->PlayerData->UseModelId = false;
    // CheckAllModelExist gives 0 when nothing is missing and otherwise the id of a model without a
    // record, here 31. OnStart then makes that record available. In the stand asset the enemy
    // slots are numbered on after the 15 of the own side, so the eleventh has the index 15 + 11 =
    // 26.
    Lua(R"lua(
        local editor = SkillEditorArt.GetInstance()
        local state, slot = editor.SkillVo, editor.SkillVo.EnemyPos[2]
        equal({editor:CheckAllModelExist(), state:GetCurMergeInfo(), EditorSkillVo.GetNewSkillIdList()}, {0})
        state.IsUseTheSameModelId, state.ActionMergePosIndex, slot.IsToggle = false, 8, true
        slot.PlayerData.modelData.id, slot.PlayerData.modelData.name = 31, "archer"
        equal({state:GetCurMergeInfo(), editor:CheckAllModelExist()}, {slot.PlayerData, 31})
        editor:OnStart()
        equal(MyStaticModel.GetData(31).name, "archer")

        local stand = NewSkillTimeline.StandDataAsset.New()
        equal({#stand.SelfPos, stand.EnemyPos[11].Index, stand.EnemyPos[11].IsShow, stand.Setting.attackValue}, {15, 26, false, 10})
        stand.IsUseTheSameModelId = false
        equal(stand:GetCurMergeInfo(), nil)
    )lua");
    // GetCurMergeInfo answers nil twice above, but just one of the two is reported.
    EXPECT_THAT(TakeErrors(), ElementsAre("###当前选择动作校准的站位角色不存在"));
}

} // namespace
} // namespace vandrel::test
