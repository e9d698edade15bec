// A record store in a temporary working directory, and skills to work on.
#pragma once

#include "engine/reflect/Json.h"
#include "skilleditor/mode/SkillEditorArt.h"
#include "skilleditor/records/MyStaticEffect.h"
#include "skilleditor/undo/UndoRedoRecorder.h"
#include "support/ScriptTest.h"

namespace vandrel::test {

class SkillEditorTest : public ScriptTest {
protected:
    SkillEditorTest()
    {
        fs::current_path(folder.Path());
        for (const char* table : {"Effect", "Model", "SKill", "SKillClient"})
            fs::create_directories(Store(table) / "ExcelData");
    }

    static fs::path Store(const std::string& below) { return fs::path("SkillEditorAsset") / below; }
    static UndoRedoRecorder& Recorder() { return SkillEditorUndoRedoMgr::UndoRedoRecorder(); }

    // With its orders built from the given skill-client record.
    Ref<AESkillData> MakeSkill(std::string_view client = R"({"charge_time": 300, "actions_time": 200})")
    {
        const auto skill = MakeRef<AESkillData>();
        skill->Expression = FromJsonText<Ref<SkillDataExpression>>(client);
        skill->Expression->ParseShocks(client);
        Rebuild(*skill);
        return skill;
    }

    // No effect has its template here, which is reported and is no fault of the test's.
    void Rebuild(AESkillData& skill)
    {
        skill.ParseSkillToOrder();
        EXPECT_THAT(TakeErrors(), testing::Each(testing::StartsWith("特效文件路径错误：")));
    }

    static Ref<SkillEditorArt> MakeEditor()
    {
        const auto editor = SceneObject::New("Editor")->AddComponent<SkillEditorArt>();
        editor->SkillVo = MakeRef<EditorSkillVo>();
        return editor;
    }
};

} // namespace vandrel::test
