// The role that fills a stand slot: as the scripts see it, and with the editor's additions.
#pragma once

#include "engine/scene/SceneObject.h"
#include "skilleditor/records/ModelData.h"

namespace vandrel {

struct PlayerData : RefCounted {
    static void Describe(TypeBuilder<PlayerData>& type);

    int modelId = 10;
    int career = 0;
    std::vector<double> skills;
    int playerIndex = 3;
    std::vector<int> targetIndex;
    Ref<ModelData> modelData = MakeRef<ModelData>();
    bool isGhost = false;
    bool isShowHp = true;
    bool isEvade = false;
    bool isImmune = false;
    bool isDefense = false;
    bool isFightBack = false;
    std::vector<int> buffs;
};

struct AEPlayerData : PlayerData {
    static void Describe(TypeBuilder<AEPlayerData>& type);

    // The same role for the next slot, with a model record of its own and none of the combat state.
    static Ref<AEPlayerData> CopyOf(const AEPlayerData& other);

    // Animations are not read from the models: they all count as this long.
    static float GetAnimTimeByName(const std::string& /*name*/) { return 2; }
    void CheckModelAnim() {}

    bool UseModelId = true;
    Ref<SceneObject> modelGo;
    std::vector<std::string> animNames;
    std::string SearchInput;
    std::vector<std::string> SearchResult;
    int SelectIndex = -1;
    std::string createModelName;
};

} // namespace vandrel
