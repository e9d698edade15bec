/*
 * Tests the skill editor's inspectors and their undo history. The scripted host draws nothing: it
 * keeps the last label and, when the next widget comes, puts in the value waiting under that
 * label. A test edits by leaving one value and running a draw pass, which changes the skill,
 * applies the dependent rules and records the undo step. Plain redraws must record nothing, since
 * a new step would drop what can be redone.
 */
#include "SkillEditorTest.h"
#include "engine/base/Random.h"
#include "skilleditor/inspectors/UIEditorUtil.h"
#include "skilleditor/store/LogicUtil.h"
#include "support/Pixels.h"

namespace vandrel::test {
namespace {

using testing::ElementsAre;

// Puts a value into the widget that follows a label, once.
class Typist : public InspectorHost {
public:
    void Label(const std::string& text, GuiSize) override { label = text; }
    void Field(int& value) override { Fill(value); }
    void Field(float& value) override { Fill(value); }
    void Field(std::string& value) override { Fill(value); }
    void Popup(int& index, std::span<const std::string>) override { Fill(index); }

    void Toggle(const std::string& text, bool& value) override
    {
        label = text;
        Fill(value);
    }

    std::map<std::string, Value> input;

private:
    template <class T>
    void Fill(T& value)
    {
        // extract takes the entry out, so a value goes to one widget, and whatever is left in
        // input after a draw found no row.
        if (const auto typed = input.extract(label))
            value = typed.mapped().To<T>();
    }

    std::string label;
};

class Inspectors : public SkillEditorTest {
protected:
    Inspectors()
    {
        UIEditorUtil::SetHost(typist);
        skill->InsertOrder(MakeRef<ShockOrder>());
        for (const Ref<AEOrderData>& order : AESkillData::Orders{
                 MakeRef<SlowDownOrder>(), MakeRef<ActionFrameSetOrder>(),
                 MakeRef<EffectOrder>(OrderType::BulletEffect), MakeRef<EffectOrder>(OrderType::HitEffect)}) {
            order->StartTime = 450;
            skill->InsertOrder(order);
        }
        // The setup goes into a step that is thrown away, so that undoing in a test cannot reach
        // behind it.
        UndoStep unrecorded;
        skill->ComputeAllOrder(unrecorded);
        DrawAll();
    }

    // Edits happen in here, as the widgets are drawn; the result tells whether an inspector asked
    // for a repaint.
    bool DrawAll()
    {
        bool repaint = false;
        skill->DrawUI(repaint);
        for (const Ref<AEOrderData>& order : skill->GetTempAllData())
            order->DrawUI(*skill, repaint);
        return repaint;
    }

    void Type(const std::string& label, Value value)
    {
        typist->input[label] = std::move(value);
        DrawAll();
        EXPECT_TRUE(typist->input.empty()) << "no row is labelled " << label;
    }

    const std::shared_ptr<Typist> typist = std::make_shared<Typist>();
    const Ref<AESkillData> skill = MakeSkill();
};

TEST_F(Inspectors, AnyRunOfEditsCanBeUndoneAndRedone)
{
    const char* const rows[] = {
        "蓄力时间:", "触发飘血时间:", "技能id:",   "站位前后偏移值:", "移动速度:",      "震动延时:",
        "震动频率:", "施法减速时长:", "播放时长:", "子弹速度:",       "特效位置类型: ", "施法者层级:"};
    // Sixty edits need more than the ten steps that the depth test below finds kept.
    SkillEditorUndoRedoMgr::Init(100);
    // Drawing before each snapshot also checks that a redraw after an undo or redo alters and
    // records nothing.
    const auto state = [&] { return DrawAll(), ToJsonText(skill); };
    std::vector<std::string> states = {state()};
    for (int edit = 0; edit < 60; ++edit) {
        // edit + 21 runs from 21 to 80, and the first term adds 0, 1000 or 2000, so no value is
        // typed twice.
        Type(rows[Random::Range(0, std::ssize(rows))], 1000 * Random::Range(0, 3) + edit + 21);
        states.push_back(state());
    }
    // The body sees at already lowered: 61 states give 59 down to 0, which is 60 undos.
    for (size_t at = states.size() - 1; at-- > 0;) {
        Recorder().Uodo();
        ASSERT_EQ(state(), states[at]) << "undo to " << at;
    }
    for (size_t at = 1; at < states.size(); ++at) {
        Recorder().Redo();
        ASSERT_EQ(state(), states[at]) << "redo to " << at;
    }
    EXPECT_THAT(TakeErrors(),
                testing::Each(testing::HasSubstr("不能在动作开始之前"))); // a longer charge pushes orders on
}

TEST_F(Inspectors, RedoingARecoveryKeepsTheLaterStepsRedoable)
{
    const std::string before = ToJsonText(skill);
    Type("收招时间:", 50); // two steps: the field, and the return that it moves
    Type("站位前后偏移值:", 7);
    const std::string after = ToJsonText(skill);
    for (const auto& [replay, expected] :
         {std::pair(&UndoRedoRecorder::Uodo, before), {&UndoRedoRecorder::Redo, after}}) {
        // Three replays: two steps for the recovery and one for the offset. The draw after each
        // must not record a step of its own, or the later redos would be lost.
        for (int step = 0; step < 3; ++step) {
            (Recorder().*replay)();
            DrawAll();
        }
        EXPECT_EQ(ToJsonText(skill), expected);
    }
}

TEST_F(Inspectors, AnUndoKeepsTheDamageStages)
{
    Type("是否多段伤害", true);
    Type("多段伤害攻击次数:", 3);
    Type("多段伤害间隔:", 2);
    // The interval count of 2 makes a list of two, of which [1] is the second: 0, 80.
    Type("  [1]", 80);
    Type("蓄力时间:", 900); // moves the blood order, and two that say so
    EXPECT_EQ(TakeErrors().size(), 2u);
    Type("是否多段伤害", false);
    EXPECT_THAT(skill->bloodOrder->mul_interval, ElementsAre(0));
    Recorder().Uodo();
    Recorder().Uodo();
    EXPECT_EQ(skill->bloodOrder->StartTime, 500);
    EXPECT_EQ(skill->bloodOrder->multistage_amount, 3);
    EXPECT_THAT(skill->bloodOrder->mul_interval, ElementsAre(0, 80));
}

TEST_F(Inspectors, RowsRunTheRulesThatDependOnThem)
{
    EXPECT_FALSE(DrawAll());
    Type("收招时间:", 50);
    EXPECT_EQ(skill->returnOrder->StartTime, 550);
    Type("时间倍率：", 0.5f);
    EXPECT_EQ(skill->actionOrder->ShowPlayTime(), 202);
    Type("是否创建新的特效?", true);
    EXPECT_EQ(skill->hitEffects[0]->id, -1);

    Type("攻击位置:", 2);
    TakeErrors(); // the effects have no templates
    EXPECT_TRUE(skill->moveOrder->IsHide);
    EXPECT_EQ(skill->actionOrder->StartTime, 300);
    Recorder().Uodo();
    EXPECT_EQ(skill->attack_dist_type, 1);
}

TEST_F(Inspectors, TheActionIsChosenFromTheRolesAnimations)
{
    const Ref<AEPlayerData> role = MakeEditor()->SkillVo->TheSamePlayer = MakeRef<AEPlayerData>();
    role->animNames = {"attack", "skill2"};
    Type("动作：", 1);
    EXPECT_EQ(skill->actionOrder->actions, "skill2");
    Recorder().Uodo();
    EXPECT_FALSE(DrawAll()); // which would have emptied the redo stack
    EXPECT_EQ(skill->actionOrder->actions, "attack");
    Recorder().Redo();
    EXPECT_EQ(skill->actionOrder->actions, "skill2");
}

TEST_F(Inspectors, AdditionsAndDeletionsAreTakenBackAndTheDepthIsLimited)
{
    const Ref<AEOrderData> shake = skill->shockOrders[0];
    skill->DeleteMatchOrder(shake->Id);
    // The step is recorded by hand after the deletion. Its last number is the place where an undo
    // puts the order back, so the 5 further down fails on an empty list.
    Recorder().RecordCurrentOperation(skill, Operation::Delete, shake, "", 0);
    Recorder().Uodo();
    EXPECT_TRUE(skill->shockOrders.at(0) == shake);
    Recorder().Redo();
    EXPECT_TRUE(skill->shockOrders.empty());
    Recorder().RecordCurrentOperation(skill, Operation::Delete, shake, "", 5);
    EXPECT_THAT([] { Recorder().Uodo(); }, FailsWith("out of range"));

    const auto state = MakeRef<EditorSkillVo>();
    state->AeSkillDataList = {skill};
    Recorder().RecordCurrentOperation(state, Operation::Add, skill, "", 0);
    Recorder().Uodo();
    EXPECT_TRUE(state->AeSkillDataList.empty());
    Recorder().Redo();
    EXPECT_EQ(state->AeSkillDataList.size(), 1u);

    for (int offset = 1; offset <= 12; ++offset)
        Type("站位前后偏移值:", offset);
    // Offsets 1 to 12 make twelve steps, of which ten are kept. Ten undos lead back to 2, and the
    // last two find nothing to do.
    for (int step = 0; step < 12; ++step)
        Recorder().Uodo();
    EXPECT_EQ(skill->forwardOffset, 2);
}

struct Window : Component {
    void OnGui() override { Gui::Window(1, {0, 0, 720, 640}, "", content); }
    Gui::Content content;
};

TEST_F(Inspectors, EachDrawsThroughTheImmediateGui)
{
    UIEditorUtil::SetHost(std::make_shared<GuiInspectorHost>());
    bool repaint = false;
    std::vector<Gui::Content> inspectors = {[&] { skill->DrawUI(repaint); }, [] { CustomPosition().DrawUI(); },
                                            [back = MakeRef<BackArg>()] { AESkillData::DrawOneBackArg(*back, 0); }};
    for (const Ref<AEOrderData>& order : skill->GetTempAllData())
        inspectors.push_back([&, order] { order->DrawUI(*skill, repaint); });

    const Ref<Window> window = SceneObject::New()->AddComponent<Window>();
    for (size_t i = 0; i < inspectors.size(); ++i) {
        window->content = inspectors[i];
        RunFrames(3);
        // The window ends at y 640 in Gui coordinates, yet the strip starts at 1180: the capture
        // counts y from the other edge.
        EXPECT_GT(CountPixels(CaptureScreen(), {0, 1180, 720, 100}, IsColor(Color::White(), 90)), 50)
            << "inspector " << i << " shows no text";
    }
    EXPECT_FALSE(repaint);
}

TEST(LogicUtil, SearchesGridsAndFolds)
{
    OrderedMap<int, std::string> index;
    // The entry x has no key and must be skipped, or std::stoi would throw. The search for 10 then
    // finds 100 by its number and x10 by its name.
    FormatUtil::CoverStringToDictionary("100:a,x,7:x10,1:2:3,3:b",
                                        [&](auto& id, auto& name) { index[std::stoi(id)] = name; });
    EXPECT_THAT(LogicUtil::GetArrayInSearchDic(index, "10"), ElementsAre("x10", "a"));
    EXPECT_THAT([&] { LogicUtil::GetArrayInSearchDic(index, "("); }, FailsWith("bad search pattern"));

    // Rows and columns count from one: with three columns, the fifth cell is in row 2, column 2.
    EXPECT_EQ(
        std::tuple(LogicUtil::GetCoverNum(7, 3, 2), LogicUtil::GetIndexRow(5, 3, 0), LogicUtil::GetIndexCol(5, 3, 0)),
        std::tuple(6, 2, 2));
    EXPECT_THAT([] { LogicUtil::GetIndexRow(1, 0, 0); }, FailsWith("at least one column"));
    EXPECT_EQ(LogicUtil::ExtractOriginName("主角男剑客【红】"), "剑客");
    EXPECT_EQ(LogicUtil::ExtractOriginName("伙伴【红】"), "【红】");

    EXPECT_EQ(LogicUtil::GetMaxItem(std::vector{9, 1, 2}, std::ranges::max), 9);
    // The maps are equal in size and differ in their key, so comparing sizes alone would not do.
    const std::map<int, int> one = {{1, 1}}, other = {{2, 1}};
    EXPECT_FALSE(LogicUtil::IsDictionarySame(&one, &other));
}

} // namespace
} // namespace vandrel::test
