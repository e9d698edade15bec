/*
 * Runs the preview clock over a chain of skills and checks or registers the models its roles need.
 * StartPlayTime measures the chain and stamps the time, each fixed update adds what has passed
 * since the last stamp, and StopPlayTime jumps to the end. The three share TimeStartTime, where 0
 * means stopped. The chain and the roles are reached through State(), which throws while SkillVo
 * is unset.
 */
#include "skilleditor/mode/SkillEditorArt.h"

#include "engine/base/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "skilleditor/records/MyStaticModel.h"

namespace vandrel {

namespace {

// The calendar counted from the year 1, so that no moment reads as a stopped clock.
int64_t NowInMilliseconds()
{
    // The 719,162 days from the start of year 1 to the Unix epoch, at 86,400,000 ms each.
    constexpr int64_t kUnixEpoch = 62'135'596'800'000;
    return kUnixEpoch + Time::UnixMilliseconds();
}

// Scripts may write the position and the start, so a step saturates where it would wrap.
int64_t SaturatingSum(int64_t a, int64_t b)
{
    int64_t sum = 0;
    if (!__builtin_add_overflow(a, b, &sum))
        return sum;
    // A sum overflows only when both operands have the same sign, so the sign of b alone picks the
    // limit.
    return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

} // namespace

void SkillEditorArt::Describe(TypeBuilder<SkillEditorArt>& type)
{
    type.ForBoth()
        .Field("endSign", &SkillEditorArt::endSign)
        .Field("CurSkillTime", &SkillEditorArt::CurSkillTime)
        .Field("IsCycle", &SkillEditorArt::IsCycle)
        .Field("isUseOriginSkill", &SkillEditorArt::isUseOriginSkill)
        .Field("SkillVo", &SkillEditorArt::SkillVo);
    // The clock's own fields are offered to scripts and not to files, so a saved scene does not
    // carry a running clock.
    type.ForScripts()
        .Field("playTime", &SkillEditorArt::playTime)
        .Field("TimeStartTime", &SkillEditorArt::TimeStartTime)
        .Field("curPlaySkillId", &SkillEditorArt::curPlaySkillId)
        .Function("GetInstance", &GetInstance)
        .Method("CheckAllModelExist", &SkillEditorArt::CheckAllModelExist)
        .Method("StartPlayTime", &SkillEditorArt::StartPlayTime)
        .Method("StopPlayTime", &SkillEditorArt::StopPlayTime)
        .Method("OnStart", &SkillEditorArt::OnStart)
        .Method("OnFixedUpdate", &SkillEditorArt::OnFixedUpdate)
        .Method("OnPause", &SkillEditorArt::OnPause)
        .Method("OnUpdate", [](SkillEditorArt&) {})
        .Method("OnLateUpdate", [](SkillEditorArt&) {});
}

Ref<SkillEditorArt> SkillEditorArt::GetInstance()
{
    // While nothing is found the lookup is repeated on each call, and the result may be null.
    if (!instance)
        instance = FindInScene();
    return instance;
}

Ref<SkillEditorArt> SkillEditorArt::FindInScene()
{
    const Ref<SceneObject> editor = SceneObject::Find("Editor");
    return editor ? editor->GetComponent<SkillEditorArt>() : nullptr;
}

void SkillEditorArt::StartPlayTime(int curSKillId, bool isReset)
{
    curPlaySkillId = curSKillId;
    const auto isWanted = [=](const Ref<AESkillData>& skill) { return skill && skill->id == curSKillId; };
    if (std::ranges::none_of(State().AeSkillDataList, isWanted)) {
        // chainEnd is cleared too, so a later StopPlayTime leaves playTime at 0 and not at the end
        // of an earlier chain.
        chainEnd = TimeStartTime = playTime = 0;
    } else if (TimeStartTime == 0 || isReset) {
        // The length is taken only here. Skills edited during a run do not move the limit until
        // the clock is reset, or stopped and started again.
        chainEnd = State().GetMaxEndActionTime();
        TimeStartTime = NowInMilliseconds();
        playTime = 0;
    }
}

void SkillEditorArt::StopPlayTime()
{
    playTime = chainEnd;
    TimeStartTime = 0;
}

int SkillEditorArt::CheckAllModelExist() const
{
    if (State().IsUseTheSameModelId) {
        // With a shared model the slots are not looked at. No shared role, or one that uses a
        // model id, counts as nothing lacking.
        const Ref<AEPlayerData>& shared = State().TheSamePlayer;
        return shared && !shared->UseModelId && !shared->modelGo ? shared->modelData->id : 0;
    }
    for (const Ref<AEPlayerData>& role : State().RolesInPlay())
        if (!role->modelGo)
            return role->modelData->id;
    return 0;
}

void SkillEditorArt::OnEnable()
{
    if (!instance)
        instance = this;
}

// Roles that bring a model of their own enter it in the model table.
void SkillEditorArt::OnStart()
{
    std::vector<Ref<AEPlayerData>> roles = State().RolesInPlay();
    if (State().IsUseTheSameModelId && State().TheSamePlayer)
        roles.push_back(State().TheSamePlayer);
    for (const Ref<AEPlayerData>& role : roles) {
        if (role->UseModelId)
            continue;
        // The reference is to the table's own slot, so filling it below enters the record. For an
        // id already present only the name changes, and among roles with the same id the last name
        // wins.
        Ref<ModelData>& entry = MyStaticModel::ModelDataDic()[role->modelData->id];
        if (!entry) {
            entry = MakeRef<ModelData>();
            entry->id = role->modelData->id;
        }
        entry->name = role->modelData->name;
    }
}

void SkillEditorArt::OnFixedUpdate()
{
    if (TimeStartTime == 0)
        return;
    const int64_t now = NowInMilliseconds();
    // Subtracting as doubles avoids integer overflow when a script has written an extreme start.
    // The exchange stamps the same reading, so no time is lost between two steps.
    const auto passed =
        static_cast<float>(static_cast<double>(now) - static_cast<double>(std::exchange(TimeStartTime, now)));
    // A step of 20 ms at a time scale of 0.5 adds 10. At chainEnd the position holds, but the
    // clock still counts as running.
    playTime = std::min(SaturatingSum(playTime, ToInt64(passed * Time::Scale())), chainEnd);
}

void SkillEditorArt::OnPause(bool)
{
    Log::Info("----Pause");
}

EditorSkillVo& SkillEditorArt::State() const
{
    if (!SkillVo)
        throw Error("{} has no editor state: set SkillVo in the scene", ToString());
    return *SkillVo;
}

} // namespace vandrel
