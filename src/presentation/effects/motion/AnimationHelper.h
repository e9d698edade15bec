// Plays a row of actions on the Animation components of a model, and may move it forwards meanwhile. For previews.
#pragma once

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"

namespace vandrel {

struct AnimationHelperInfo {
    static void Describe(TypeBuilder<AnimationHelperInfo>& type);

    int index = 0;
    std::string name; // of the clip
    WrapMode wrapmode = WrapMode::Default;
    float speed = 1;
    float loopTime = 0; // how long the action lasts
};

struct AnimationHelperMove {
    static void Describe(TypeBuilder<AnimationHelperMove>& type);

    // How far it has come by then.
    float updateDis(float passTime) const;

    bool isEnable = false;
    float startTime = 0, endTime = 0;
    float moveDis = 0;
};

class AnimationHelper : public Component {
public:
    static void Describe(TypeBuilder<AnimationHelper>& type);

    // Empties the actions, and lists the clips that there are to choose from.
    void init();
    void play();
    void stop();
    void addAction(AnimationHelperInfo info) { ActionList.push_back(std::move(info)); }
    void removeAction(int index);

    // Loops the clip on each Animation up to the first that is playing already.
    void sample(const std::string& actionName, float sampleFrame);

    const std::string& actionName() const { return _actionName; }
    void SetActionName(std::string name) { _actionName = std::move(name); }

    Ref<SceneObject> leftWeaponModel, rightWeaponModel, leftWeapon, rightWeapon;
    std::vector<AnimationHelperInfo> ActionList;
    std::vector<Ref<AnimationClip>> clips;
    std::vector<std::string> clipNames;
    bool isLoop = false;
    AnimationHelperMove helperMove;

private:
    void OnEnable() override { play(); }
    void OnStart() override { startPos = GetTransform()->LocalPosition(); }
    void OnUpdate() override;

    void PlayAction(size_t index);
    std::vector<Ref<Animation>> Animations() const;

    size_t actionIndex = 0;
    float actionStartTime = 0; // since the action began
    float passTime = 0;
    Vector3 startPos;
    std::string _actionName;
    Ref<Animator> _animator;
    Ref<Animation> _animation;
    bool _isPlay = false;
};

} // namespace vandrel
