// An attack, hit or bullet effect on the timeline: an effect record, placed in time.
#pragma once

#include "skilleditor/records/EffectData.h"
#include "skilleditor/timeline/AEOrderData.h"

namespace vandrel {

class SceneObject;

class EffectOrder : public AEOrderData {
public:
    static void Describe(TypeBuilder<EffectOrder>& type);

    // Of no effect kind until a reader or a copy gives it one.
    EffectOrder() = default;
    explicit EffectOrder(vandrel::OrderType kind);

    void TakeFromRecord(const EffectData& record, float actionStart, int hitTime);
    Ref<EffectData> ToRecord(float actionStart, int hitTime) const;

    bool CheckStartTime(int totalTime, AESkillData& skillData, int dt, bool unifiedCompute) override;
    void DrawUI(AESkillData& curSkill, bool& repaintImmediately) override;

    int relative = 0;
    int id = 0;
    int link_id = 0;
    int type = 0;
    Ref<SceneObject> effectGo; // the effect's template
    float effects_delay_time = 0;
    std::string effects_name;
    int effects_loop = 0;
    std::string effects_hang1;
    std::string effects_hang2;
    int binding = 0;
    int offset = 0;
    int angle_my = 0;
    int angle_other = 0;
    int mask_hide = 0;
    int is_link = 0;
    int vary_hide = 0;
    int effects_single = 0;
    int is_top = 8;
    int effects_wait_time = 0;
    int effects_end_wait_time = 0;
    int move_time = 0;
    int bullet_speed = 20;
    int offsetX = 0;
    int offsetY = 0;
    int posType = 0;
    int layerType = 0;
    int needTurn = 1;
    int soundId = 0;
    bool IsNewCreate = false;

private:
    FieldNames ComparedFields() const override;
};

} // namespace vandrel
