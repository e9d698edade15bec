/*
 * Keeps the editor's skill list with its selection and folding state, and describes it for scripts
 * and files. The selected order is reached through the selected skill, by the last id in
 * clickDragOrders. Undo and redo share Apply, which puts a skill into the list or takes it out,
 * and differ only in which operation counts as an insertion.
 */
#include "skilleditor/mode/EditorSkillVo.h"

#include "engine/reflect/TypeBuilder.h"

namespace vandrel {

namespace {

constexpr int kSlotsPerSide = 6;

} // namespace

void EditorSkillVo::Describe(TypeBuilder<EditorSkillVo>& type)
{
    DescribeChain(type);
    type.ForBoth().Field("isAttackSelf", &EditorSkillVo::isAttackSelf);
    type.ForScripts()
        .New<>()
        .ReadOnlyField("Instance", &Instance)
        .Function("GetNewSkillIdList", &GetNewSkillIdList)
        .Method("GetCurSelectSkill", &EditorSkillVo::GetCurSelectSkill)
        .Method("GetCurSelectOrder", &EditorSkillVo::GetCurSelectOrder)
        .Method("SetSkillFoldOutStatus", &EditorSkillVo::SetSkillFoldOutStatus);
    // These fields are described for files only, so this description does not expose them to
    // scripts.
    type.ForFiles()
        .Field("clickDragOrders", &EditorSkillVo::clickDragOrders)
        .Field("_TotalTime", &EditorSkillVo::_TotalTime)
        .Field("_step", &EditorSkillVo::_step)
        .Field("IsFoldOutAll", &EditorSkillVo::IsFoldOutAll);
}

// nullopt means there is no editor state, while an empty list means there is one without new
// effects. Ids come skill by skill, in the order attack, hit, bullet, and duplicates are kept.
std::optional<std::vector<int>> EditorSkillVo::GetNewSkillIdList()
{
    if (!Instance)
        return std::nullopt;
    std::vector<int> ids;
    for (const Ref<AESkillData>& skill : Instance->AeSkillDataList)
        for (const AESkillData::Effects* effects : {&skill->attackEffects, &skill->hitEffects, &skill->bulletEffects})
            for (const Ref<EffectOrder>& effect : *effects)
                if (effect->IsNewCreate)
                    ids.push_back(effect->id);
    return ids;
}

EditorSkillVo::EditorSkillVo() : Stand(kSlotsPerSide) {}

Ref<AESkillData> EditorSkillVo::GetCurSelectSkill() const
{
    // A stale or negative index gives null instead of a failure; std::ssize is signed, so -1
    // compares correctly.
    return selectSkillIndex >= 0 && selectSkillIndex < std::ssize(AeSkillDataList) ? AeSkillDataList[selectSkillIndex]
                                                                                   : nullptr;
}

Ref<AEOrderData> EditorSkillVo::GetCurSelectOrder() const
{
    const Ref<AESkillData> skill = GetCurSelectSkill();
    int index = 0;
    // GetOrderById demands an index argument, which is of no use here and is dropped.
    return skill && !clickDragOrders.empty() ? skill->GetOrderById(clickDragOrders.back(), index) : nullptr;
}

void EditorSkillVo::SetSkillFoldOutStatus()
{
    IsFoldOutAll = !IsFoldOutAll;
    // Overwrites the folding of each skill, including those the user had set one by one.
    for (const Ref<AESkillData>& skill : AeSkillDataList)
        skill->IsFoldOut = IsFoldOutAll;
}

// Undoing a deletion puts the skill back, so Delete is the operation that inserts here; undoing an
// addition removes it.
Value EditorSkillVo::FallBack(const Value& value, Operation operation, const std::string&, int index)
{
    return Apply(value, operation, index, Operation::Delete);
}

Value EditorSkillVo::ReFallBack(const Value& value, Operation operation, const std::string&, int index)
{
    return Apply(value, operation, index, Operation::Add);
}

Value EditorSkillVo::Apply(const Value& value, Operation operation, int index, Operation inserts)
{
    const Ref<AESkillData> skill = Cast<AESkillData>(value.AsObject());
    // Modifications and values that are not skills pass through without touching the list.
    if (!skill || operation == Operation::Modify)
        return value;
    if (operation != inserts) {
        // Searches for the very object, not the recorded index, so the right skill goes even if
        // positions have shifted. One that is already gone is ignored.
        if (const auto found = std::ranges::find(AeSkillDataList, skill.Get(), &Ref<AESkillData>::Get);
            found != AeSkillDataList.end())
            AeSkillDataList.erase(found);
    } else if (index >= 0) {
        // The index may equal the size, which appends: with 3 skills, 0 to 3 are valid. A negative
        // index inserts nothing.
        AeSkillDataList.insert(AeSkillDataList.begin() + CheckIndex(index, AeSkillDataList.size() + 1), skill);
    }
    return value;
}

} // namespace vandrel
