/*
 * Makes the effect components known to the type system through one function, RegisterEffects. It
 * describes the plain markers first and then registers the component classes in groups that
 * largely follow the folders of the headers. Nothing here finds types by itself, so a new
 * component needs both its include and a place in one of the lists.
 */
#include "presentation/effects/Module.h"

#include "engine/reflect/TypeBuilder.h"
#include "presentation/effects/Markers.h"
#include "presentation/effects/animators/NcAnimation.h"
#include "presentation/effects/animators/NcBillboard.h"
#include "presentation/effects/animators/NcCurveAnimation.h"
#include "presentation/effects/animators/NcSpriteAnimation.h"
#include "presentation/effects/animators/NsSharedManager.h"
#include "presentation/effects/clipping/EffectGoChildrenChangeListener.h"
#include "presentation/effects/clipping/ScrollViewItemEffectLayered.h"
#include "presentation/effects/clipping/UIEffectMask.h"
#include "presentation/effects/clipping/UIEffectSort.h"
#include "presentation/effects/clipping/UISoftMask.h"
#include "presentation/effects/lines/EffectRoot.h"
#include "presentation/effects/lines/LineLinker.h"
#include "presentation/effects/lines/LineRebdererAni.h"
#include "presentation/effects/lines/TrailController.h"
#include "presentation/effects/lines/UVChainLightning.h"
#include "presentation/effects/looks/CameraDepthMode.h"
#include "presentation/effects/looks/EffectInfo.h"
#include "presentation/effects/looks/QualityBasedVisibility.h"
#include "presentation/effects/looks/QualitySet.h"
#include "presentation/effects/looks/SM_UVScroller.h"
#include "presentation/effects/looks/ShaderPropertyController.h"
#include "presentation/effects/motion/AnimationHelper.h"
#include "presentation/effects/motion/Delays.h"
#include "presentation/effects/motion/EffectMoveThis.h"
#include "presentation/effects/motion/EffectObjectGenerator.h"
#include "presentation/effects/motion/Rotations.h"
#include "presentation/effects/order/CustomerSortingOrder.h"
#include "presentation/effects/order/EffectSortingOrder.h"
#include "presentation/effects/order/NxRendererQueue.h"
#include "presentation/effects/order/UIEffectRoot.h"
#include "presentation/effects/particles/ParticleControls.h"
#include "presentation/effects/particles/Particles_ShortTime.h"

namespace vandrel {

void RegisterEffects()
{
    // The markers with fields have no Describe, so they are described in a function of their own.
    RegisterEffectMarkers();
    Types::Register<CustomerSortingOrder, EffectSortingOrder, UIEffectRoot, NxRendererQueue>();
    Types::Register<UIEffectMask, UIEffectSort, UISoftMask, ScrollViewItemEffectLayered,
                    EffectGoChildrenChangeListener>();

    // Some headers declare several components under a collective name, such as Delays.h and
    // Rotations.h, so look for the type rather than for a file named after it.
    Types::Register<EffectBaseBehaviour, DelayActiveSceneObject, DelayDeleteSceneObject, EffectDelay, EffectShowHide>();
    Types::Register<EffectMoveThis, EffectRotateThis, EffectRandomRotation, EffectKeepRotate, LookAtCamera>();
    Types::Register<EffectObjectGenerator, AnimationHelperInfo, AnimationHelperMove, AnimationHelper>();

    Types::Register<ParticleDelay, ParticleUtil, ParticleAndAnimation, ParticleScaler, ParticlePreView>();
    // This group spans two folders: the first type belongs to the particles, the rest to the
    // lines.
    Types::Register<Particles_ShortTime, EffectRoot, TrailController, LineLinker, LineRebdererAni, UVChainLightning>();
    Types::Register<EffectInfo, SM_UVScroller, ShaderPropertyController, CameraDepthMode>();
    Types::Register<QualityBasedVisibility, QualitySet>();

    // NcAnimatorAnimation shares NcAnimation.h with NcAnimation.
    Types::Register<NcEffectBehaviour, NcEffectAniBehaviour, NcSpriteAnimation, NcAnimation, NcAnimatorAnimation>();
    Types::Register<NcCurveAnimation, NcUvAnimation, NcBillboard, NsSharedManager>();
}

} // namespace vandrel
