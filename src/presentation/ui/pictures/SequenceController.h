// Plays a figure's actions as sprite sequences on an image, and returns to the default one when a one-shot has ended.
#pragma once

#include "engine/script/ScriptReference.h"
#include "engine/ui/Image.h"

namespace vandrel {

enum class SequenceActionName { Idle, Run, Attack, Hit, Stun, Dead };

struct ActionData : RefCounted {
    static void Describe(TypeBuilder<ActionData>& type);

    SequenceActionName actionIndex = SequenceActionName::Idle;
    std::vector<Ref<Sprite>> sprites;
    int fps = 20;
    bool isLoop = false;
};

class SequenceController : public Component {
public:
    static void Describe(TypeBuilder<SequenceController>& type);

    // The current action starts again only with `replay`. `onEnd` gets the action, unless that loops.
    void PlayAction(SequenceActionName action, bool replay = false, ScriptFunction onEnd = {});

    // For every controller.
    static inline bool IsPause = false;
    static inline float Speed = 1;

    std::vector<Ref<ActionData>> actionDatas; // read on creation
    SequenceActionName curAction = SequenceActionName::Idle;
    SequenceActionName defaultAnim = SequenceActionName::Idle;

private:
    void OnCreate() override;
    void OnUpdate() override;

    void StandOnBottomCentre();
    void IndexActions();
    bool Begin(SequenceActionName action);
    void End();
    void ShowFrame(int index);

    Ref<Image> _image;
    std::map<SequenceActionName, Ref<ActionData>> _actionDic;
    std::map<SequenceActionName, ScriptFunction> _actionEndCallDic;

    // Times are milliseconds.
    Ref<ActionData> _curActionData;
    int _curActionNum = 0; // frames; none while nothing plays
    int _curActIndex = -1;
    int64_t _curActPassTime = 0;
    int64_t _interval = 0;
    int64_t _oneActTime = 0;
    bool _curActionIsLoop = false;
};

} // namespace vandrel
