// The labels of the inspectors' pop-ups. A pop-up's value is the index of its label.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace vandrel {

// The order within each list is part of the data, since records keep the index. Inserting or
// moving a label changes what stored values mean, while appending one leaves them alone.
struct SkillEditorStaticLang {
    using Labels = const std::vector<std::string>;

    // The layerType pop-up of an effect order does not use this list but EffectLayerType, whose
    // indices mean something else.
    static inline Labels EffectLayer = {"隐藏",           "显示人物上层", "根据特效本身层次决定",
                                        "人物和地板之间", "相机上",       "地图前景特效"};
    // The index works as a flag, 0 for no and 1 for yes; DrawKnockUp relies on this when it
    // compares `down` with 1.
    static inline Labels YesOrNo = {"否", "是"};
    static inline Labels ActionType = {"无", "单攻", "群攻"};
    static inline Labels SkillType = {"无", "角色技能", "特殊技能"};
    // Unlike YesOrNo, yes is 1 and no is 2, so a value from this list must not be tested as a
    // boolean.
    static inline Labels HitType = {"无", "是", "否"};
    static inline Labels AttackDistanceType = {"无", "近程", "远程原地", "地图中心", "己方中心", "变身特殊位置"};
    static inline Labels TargetType = {"无", "敌方", "己方", "自己", "全部", "己方(排除自己)"};
    static inline Labels AttackMoreType = {"无", "同时打击", "依次打击"};
    static inline Labels AttackRangeType = {"无", "纵排", "前排", "后排", "全体", "随机"};
    static inline Labels EffectLinkType = {"无", "链状进攻", "链状子弹", "施法闪电链"};
    static inline Labels FloatNamePasstive = {"不飘字不飘血", "仅飘血", "飘字飘血"};
    static inline Labels FloatName = {"不飘字不飘血", "飘字", "触发时飘字"};
    static inline Labels FloatStyle = {"无", "主角", "宠物", "使用药品"};
    static inline Labels LinkEffectType = {"非链状特效", "并联链状特效", "串联链状特效"};
    static inline Labels EffectPosType = {"无", "自己身上", "敌方身上", "己方中心", "敌方中心", "地图中心", "友方身上"};
    static inline Labels EffectLayerType = {"前景", "受击背景", "不受击背景"};
    static inline Labels AttackerLayerType = {"和受击者同一层", "最上层"};

    // From a role's model to its career.
    static inline const std::map<int, int> RoleCareerDic = {{10, 1}, {11, 1}, {20, 2}, {21, 2}, {30, 3},
                                                            {31, 3}, {40, 4}, {41, 4}, {50, 5}, {51, 5}};
};

} // namespace vandrel
