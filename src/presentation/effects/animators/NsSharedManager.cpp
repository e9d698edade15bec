/*
 * Lets effects play through common audio sources instead of adding one each. A request is compared
 * with the sources already made for its clip, and a new component goes onto the shared root when
 * none fits.
 */
#include "presentation/effects/animators/NsSharedManager.h"

#include "presentation/effects/animators/NcEffectBehaviour.h"

namespace vandrel {

Ref<NsSharedManager> NsSharedManager::Instance()
{
    const Ref<SceneObject> root = NcEffectBehaviour::GetRootInstanceEffect();
    return root ? root->GetOrAddComponent<NsSharedManager>() : nullptr;
}

Ref<AudioSource> NsSharedManager::GetSharedAudioSource(const Ref<AudioClip>& clip, int priority, bool loop,
                                                       float volume, float pitch)
{
    std::vector<SharedSource>& sources = sourcesByClip[clip];
    // The source's present settings are compared, so one whose volume has been changed since no
    // longer answers to its old volume.
    for (const auto& [source, itsPriority] : sources)
        if (source && itsPriority == priority && source->loop == loop && source->volume == volume &&
            source->pitch == pitch)
            return source;

    const Ref<AudioSource> source = GetSceneObject()->AddComponent<AudioSource>();
    source->playOnEnable = false;
    source->loop = loop;
    source->volume = volume;
    source->pitch = pitch;
    source->SetClip(clip);
    sources.push_back({source, priority});
    return source;
}

} // namespace vandrel
