/*
 * Registers the animation types, ties the .clip and .animator extensions to their assets and
 * enters ClipPlayer::AdvanceAll in the frame loop's animation phase.
 */
#include "engine/animation/Module.h"

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/assets/AssetKinds.h"
#include "engine/base/FrameLoop.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace vandrel {
namespace {

Ref<Object> DecodeController(const AssetFile& file)
{
    // Check runs before the asset is handed out, so a transition to an unknown state or parameter
    // fails the load and not the playing.
    const auto controller = FromJsonText<Ref<AnimatorController>>(file.Read(), file.Rules());
    controller->Check();
    return controller;
}

} // namespace

void RegisterAnimation()
{
    Types::RegisterEnum<WrapMode>({{"Default", WrapMode::Default},
                                   {"Once", WrapMode::Once},
                                   {"Loop", WrapMode::Loop},
                                   {"PingPong", WrapMode::PingPong},
                                   {"ClampForever", WrapMode::ClampForever}},
                                  Access::Scripts);
    TypeBuilder<SceneObject>().ByName().Property("active", &SceneObject::IsActiveSelf, &SceneObject::SetActive);
    Types::Register<Keyframe, AnimationCurve, AnimationTrack, AnimationEvent, AnimationClip>();
    Types::Register<ClipPlayer, AnimationState, Animation, AnimatorController, AnimatorStateInfo, Animator>();

    AssetKinds::AddJson(".clip", TypeOf<AnimationClip>());
    // Unlike .clip, this kind has its own decoder, because plain JSON decoding would leave out the
    // check of the transitions.
    AssetKinds::Add({".animator", &TypeOf<AnimatorController>(), DecodeController});
    FrameLoop::Add(Phase::Animation, ClipPlayer::AdvanceAll);
}

} // namespace vandrel
