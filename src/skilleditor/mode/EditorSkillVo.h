// The editor's state, as a data asset: the stand, the skills being edited, and what is selected among them.
#pragma once

#include "skilleditor/mode/SkillChain.h"
#include "skilleditor/mode/Stand.h"

namespace vandrel {

class EditorSkillVo : public Stand, public SkillChain, public IFallback {
public:
    static void Describe(TypeBuilder<EditorSkillVo>& type);

    // The ids of the effects made in the editor, in the skills of `Instance`; nothing without it.
    static std::optional<std::vector<int>> GetNewSkillIdList();

    EditorSkillVo();

    Ref<AESkillData> GetCurSelectSkill() const;
    Ref<AEOrderData> GetCurSelectOrder() const;

    // Folds every skill, or unfolds every skill.
    void SetSkillFoldOutStatus();

    // These take skills out of the list and put them back.
    Value FallBack(const Value& value, Operation operation, const std::string& propertyName, int index) override;
    Value ReFallBack(const Value& value, Operation operation, const std::string& propertyName, int index) override;

    // For a host editor to set. The client does not.
    static inline Ref<EditorSkillVo> Instance;

    bool isAttackSelf = false;
    std::vector<int64_t> clickDragOrders; // order ids; the last is the selected one
    int _TotalTime = 0;
    float _step = 1;
    bool IsFoldOutAll = false;

private:
    Value Apply(const Value& value, Operation operation, int index, Operation inserts);
};

} // namespace vandrel
