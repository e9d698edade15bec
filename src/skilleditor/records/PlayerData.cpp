/*
 * Registers the role's fields and makes the copy that fills the next slot. The base fields go to
 * both files and scripts, the editor's additions to files alone. The copy picks its fields by
 * their registered names, then sets the index and the model record by hand.
 */
#include "skilleditor/records/PlayerData.h"

#include "engine/reflect/TypeBuilder.h"
#include "skilleditor/records/Fields.h"

namespace vandrel {

void PlayerData::Describe(TypeBuilder<PlayerData>& type)
{
    type.ForBoth()
        .New<>()
        .Field("modelId", &PlayerData::modelId)
        .Field("career", &PlayerData::career)
        .Field("skills", &PlayerData::skills)
        .Field("playerIndex", &PlayerData::playerIndex)
        .Field("targetIndex", &PlayerData::targetIndex)
        .Field("modelData", &PlayerData::modelData)
        .Field("isGhost", &PlayerData::isGhost)
        .Field("isShowHp", &PlayerData::isShowHp)
        .Field("isEvade", &PlayerData::isEvade)
        .Field("isImmune", &PlayerData::isImmune)
        .Field("isDefense", &PlayerData::isDefense)
        .Field("isFightBack", &PlayerData::isFightBack)
        .Field("buffs", &PlayerData::buffs);
}

void AEPlayerData::Describe(TypeBuilder<AEPlayerData>& type)
{
    type.ForFiles()
        .Field("UseModelId", &AEPlayerData::UseModelId)
        .Field("modelGo", &AEPlayerData::modelGo)
        .Field("animNames", &AEPlayerData::animNames)
        .Field("SearchInput", &AEPlayerData::SearchInput)
        .Field("SearchResult", &AEPlayerData::SearchResult)
        .Field("SelectIndex", &AEPlayerData::SelectIndex)
        .Field("createModelName", &AEPlayerData::createModelName);
}

Ref<AEPlayerData> AEPlayerData::CopyOf(const AEPlayerData& other)
{
    // A member left out keeps its default in the copy: modelId is 10 again, isShowHp is true and
    // buffs is empty. A new member has to be named here to be carried over.
    static const FieldNames kCopied = {"UseModelId", "career",      "skills",       "targetIndex", "modelGo",
                                       "animNames",  "SearchInput", "SearchResult", "SelectIndex", "createModelName"};
    const auto copy = MakeRef<AEPlayerData>();
    CopyFields(other, *copy, kCopied);
    // Adding in double keeps the sum from overflowing int at the largest index. Index 3 gives 4.
    copy->playerIndex = ToInt(other.playerIndex + 1.0);
    // A separate record, so editing the copy's model leaves the source's alone. A null stays null
    // instead of becoming the default empty record.
    copy->modelData = other.modelData ? MakeRef<ModelData>(*other.modelData) : nullptr;
    return copy;
}

} // namespace vandrel
