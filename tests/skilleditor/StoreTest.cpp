/*
 * Writes record files into the temporary store, reads them back through the static tables and the
 * scripts, and checks the exact text, names, ids and errors that result. The skill, skill-client,
 * model and effect tables keep their records as one JSON file per id. Names to import lie under
 * ExcelData, with Record.txt as their list. Many cases check a refusal together with the error it
 * reports, since TakeErrors empties the list that the next check reads.
 */
#include "SkillEditorTest.h"
#include "skilleditor/records/MyStaticModel.h"
#include "skilleditor/records/MyStaticSkillClient.h"
#include "skilleditor/timeline/MyStaticSkill.h"

namespace vandrel::test {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Key;
using testing::Pair;
using RecordStore = SkillEditorTest;

// The file has to end with the shakes, so this compares its tail and not just its content. Reading
// the record back shows that the appended member is understood as well.
TEST_F(RecordStore, ShakesAreSavedLastAndFoundByTheirMemberName)
{
    SkillDataExpression client;
    client.id = 7;
    client.actions = "shock_wave";
    client.shock = {{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}};
    client.SaveSkillClientData();
    EXPECT_THAT(ReadFile(Store("SKillClient/7.json")),
                testing::EndsWith(R"("attackLayer":0,"shock":[[1,2,3,4,5],[6,7,8,9,10]]})"));
    EXPECT_EQ(MyStaticSkillClient::GetData(7)->shock, client.shock);

    // The numbers are taken in fives regardless of the inner brackets: of these six, 1 to 5 make
    // one shake and the 6 left over is dropped.
    client.ParseShocks(R"({"shock": [[1, 2, 3], [4, 5, 6]]})");
    EXPECT_THAT(client.shock, ElementsAre(ElementsAre(1, 2, 3, 4, 5)));
    // A value must be written as an integer, so 1e3 is refused although it is a whole number. The
    // list is filled before each attempt to show that a failed parse leaves it empty and does not
    // keep the old shakes.
    for (const char* shakes : {R"(["x"])", "[[1, 2, 3, 4, 5.5]]", "[[1e3, 2, 3, 4, 5]]"}) {
        client.shock = {{1, 2, 3, 4, 5}};
        EXPECT_THAT([&] { client.ParseShocks(fmt::format(R"({{"shock": {}}})", shakes)); },
                    FailsWith("expected integer"))
            << shakes;
        EXPECT_TRUE(client.shock.empty());
    }
    // Through the table the same mistake also names the file, once in the exception and once in
    // the reported error.
    WriteFile(Store("SKillClient/8.json"), R"({"id": 8, "shock": [[1, 2, 3, 4, 5.5]]})");
    EXPECT_THAT([] { MyStaticSkillClient::GetData(8); }, FailsWith("8.json: expected integer, got 5.5"));
    EXPECT_THAT(TakeErrors(), ElementsAre("SkillEditorAsset/SKillClient/8.json 错误"));
}

// The skill-client table is one of these.
TEST_F(RecordStore, ATableWithoutNamesRefusesWhatNeedsAnIndex)
{
    WriteFile(Store("SKillClient/7.json"), R"({"id": 7})");
    const std::string folder = Store("SKillClient");
    // The null second argument is what makes this a table without names. Whatever goes through the
    // index then throws, even GetData for an id whose file exists, while EditorRecords still finds
    // record 7.
    RecordTable<SkillDataExpression> table(folder, nullptr);
    EXPECT_THAT([&] { table.Index(); },
                FailsWith("the records in SkillEditorAsset/SKillClient have no names to index"));
    EXPECT_THAT([&] { table.Names(); }, FailsWith("no names to index"));
    EXPECT_THAT([&] { table.Import(); }, FailsWith("no names to index"));
    EXPECT_THAT([&] { table.GetData(7); }, FailsWith("no names to index"));
    EXPECT_TRUE(table.EditorRecords().contains(7));
}

// Orders are left out on saving but still accepted on reading: the hand-written file below has a
// returnOrder, and its PlayTime of 5 arrives. The unknown members virtualObj and later are skipped
// without an error.
TEST_F(RecordStore, ASkillFileHoldsNoOrdersAndForeignMembersAreIgnored)
{
    const Ref<AESkillData> skill = MakeSkill();
    skill->id = 3;
    skill->SaveSkillData();
    EXPECT_THAT(ReadFile(Store("SKill/3.json")), testing::Not(testing::HasSubstr("Order")));
    EXPECT_EQ(MyStaticSkill::GetData(3)->TotalTime, 800);

    WriteFile(Store("SKill/3.json"),
              R"({"id": 3, "virtualObj": {"instanceID": 0}, "later": 1, "returnOrder": {"PlayTime": 5}})");
    EXPECT_EQ(MyStaticSkill::GetData(3)->returnOrder->PlayTime, 5);
}

TEST_F(RecordStore, ScriptsImportSearchAndSave)
{
    WriteFile(Store("Model/ExcelData/a.json"), R"({"id": 1002, "name": "ice"})");
    WriteFile(Store("Model/ExcelData/b.json"), R"({"id": 1001, "name": "fire"})");
    // The saved record comes first in the names, then the imported ones in the order of their
    // files and not of their ids, so 1002 stands before 1001. An entry put into ModelDataDic
    // answers for its key 5 although the record's own id is -1. After ClearCache the name search
    // still finds 1001, while the dictionary of loaded records is empty. The first 26 characters
    // of the BackArg text are exactly its first two members, each with its comma.
    Lua(R"lua(
        local mine = ModelData.New()
        mine.id, mine.name = -1, "mine"
        mine:SaveModel()
        equal(MyStaticModel.ModelNames:ToTable(), {"mine", "ice", "fire"})
        equal({MyStaticModel.ModelName2IdSearchDic.fire, MyStaticModel.GetData(1002).name, #MyStaticModel.GetModels()}, {1001, "ice", 2})
        MyStaticModel.ModelDataDic[5] = mine
        equal({MyStaticModel.GetData(5), MyStaticModel.GetData(6)}, {mine})

        MyStaticModel.ClearCache()
        equal({MyStaticModel.ModelId2NameSearchDic[1001], #MyStaticModel.ModelDataDic}, {"fire", 0})
        MyStaticModel.ReWriteAll()

        local shock = ShockData.New()
        shock.shock_rate = 6
        equal(shock:Cover2String(), '{"shock_delay":0,"shock_time":0,"shock_range_x":0,"shock_range_y":0,"shock_range_z":0,"shock_rate":6}')
        equal(BackArg.New():Cover2String():sub(1, 26), '{"hit_action":1,"delay":0,')
        equal({CustomPosition, AESkillData, EffectData.FieldDic.path}, {nil, nil, 5})
    )lua");
    EXPECT_EQ(ReadFile(Store("Model/ExcelData/Record.txt")), "-1:mine,1002:ice,1001:fire");
    // The two imported names are reported as duplicates, the saved one is not.
    EXPECT_THAT(TakeErrors(), ElementsAre("ice 重复", "fire 重复"));
}

TEST_F(RecordStore, ANewIdIsNeitherARecordsNorAFiles)
{
    for (const int id : {-1, -2, -6})
        WriteFile(Store(fmt::format("Effect/{}.json", id)), fmt::format(R"({{"id": {}}})", id));
    // The name begins like that of record -4, yet the id counts as free: it is handed out below as
    // soon as -3 is taken.
    WriteFile(Store("Effect/-4.json.77.tmp"), "{ left by a save that was cut off");
    // The search goes downwards and starts below its argument. By default -1 and -2 are taken,
    // which gives -3; from -5 it passes over the taken -6 and gives -7, although -5 itself is
    // free.
    EXPECT_EQ(MyStaticEffect::GetNewSkillId(), -3);
    EXPECT_EQ(MyStaticEffect::GetNewSkillId(-5), -7);

    EffectData effect;
    effect.id = -3;
    effect.Save();
    EXPECT_EQ(MyStaticEffect::GetNewSkillId(), -4);

    // Nor is it an effect's that the editor made and has not saved yet.
    const auto unsaved = MakeRef<EffectOrder>();
    unsaved->id = -4;
    unsaved->IsNewCreate = true;
    const auto skill = MakeRef<AESkillData>();
    skill->hitEffects.push_back(unsaved);
    EditorSkillVo::Instance = MakeRef<EditorSkillVo>();
    EditorSkillVo::Instance->AeSkillDataList.push_back(skill);
    EXPECT_EQ(MyStaticEffect::GetNewSkillId(), -5);
    // The instance is static, so it is cleared here to keep this skill out of later tests.
    EditorSkillVo::Instance = nullptr;
}

TEST_F(RecordStore, ABrokenStoreIsReportedAndLeftAlone)
{
    // Without any record to list, the rewrite leaves this file as it is. The last comparison
    // covers that call as well as the failing one.
    WriteFile(Store("SKill/ExcelData/Record.txt"), "1:old");
    MyStaticSkill::ReWriteAll();
    WriteFile(Store("SKill/ExcelData/1.json"), R"({"id": 1})");
    WriteFile(Store("SKill/ExcelData/2.json"), R"({"id": )");
    // The sound record 1 does not get into the list either, because one unreadable file stops the
    // rewrite before anything is written.
    EXPECT_THAT(MyStaticSkill::ReWriteAll, FailsWith("2.json"));
    EXPECT_THAT(TakeErrors(), ElementsAre("SkillEditorAsset/SKill/ExcelData/2.json 错误"));
    EXPECT_EQ(ReadFile(Store("SKill/ExcelData/Record.txt")), "1:old");

    // Neither reading nor saving may create the missing folder, which is checked on disk
    // afterwards.
    Lua(R"lua(
        MyStaticModel.ModelPath = "Elsewhere"
        fails("there is no folder", MyStaticModel.GetData, 1)
        fails("there is no folder", ModelData.SaveModel, ModelData.New())
    )lua");
    EXPECT_FALSE(fs::exists("Elsewhere"));
}

TEST_F(RecordStore, RecordsFlattenIntoSpreadsheetColumns)
{
    WriteFile(Store("Effect/11.json"),
              R"({"id": 11, "type": 2, "effects_name": "fire", "posType": 4, "offsetY": 3, "soundId": 9})");
    const Ref<AESkillData> skill =
        MakeSkill(R"({"effects_action": [11, 0], "effects_bullet": [21, 22], "effects_hit": [0, 11],
                                                 "mul_interval": [1, 2], "shock": [[1, 2, 3, 4, 5]]})");
    skill->multistage_amount = 2;
    // A superset is enough here, as the other columns are not the subject. The leading 0 of
    // effects_hit is an empty slot, so effect 11 is the one that reaches column 51. Effect 21 has
    // no record, but its id still goes into column 14 and the gap is reported.
    EXPECT_THAT(skill->GetSave2ExcelStruct(),
                IsSupersetOf<Cells::value_type>(
                    {{2, "普攻"}, {8, "11"}, {10, "4"}, {14, "21"}, {51, "11"}, {65, "1,2"}, {66, "[[1,2,3,4,5]]"}}));
    EXPECT_THAT(TakeErrors(), ElementsAre("特效id:21不存在"));
    EXPECT_THAT(MyStaticEffect::GetData(11)->GetSave2ExcelStruct(),
                ElementsAre(Key(1), Key(3), Key(4), Pair(5, "Role/Skill/fire"), Pair(6, "0,3"), Pair(7, "20"),
                            Pair(8, "9"), Key(10)));
    // The client record was read without an id, and its own export cannot do without one.
    EXPECT_THAT([&] { skill->Expression->GetSave2ExcelStruct(); }, FailsWith("no key \"id\""));
}

} // namespace
} // namespace vandrel::test
