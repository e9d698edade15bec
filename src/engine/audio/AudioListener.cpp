/*
 * Keeps the enabled listeners in a shared list, in the order they were enabled, and converts world
 * points into the space of the last. When that one is disabled, the one before it takes over
 * again.
 */
#include "engine/audio/AudioListener.h"

#include "engine/base/Immortal.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Transform.h"

namespace vandrel {
namespace {

std::vector<AudioListener*>& EnabledListeners()
{
    return Immortal<std::vector<AudioListener*>>();
}

} // namespace

void AudioListener::Describe(TypeBuilder<AudioListener>& type)
{
    type.ForScripts().Field("volume", &volume);
}

Vector3 AudioListener::ToListenerSpace(Vector3 point)
{
    if (EnabledListeners().empty())
        return point;
    const Ref<Transform> ear = EnabledListeners().back()->GetTransform();
    // Scale is left out, so distances stay in world units.
    return glm::inverse(ear->Rotation()) * (point - ear->Position());
}

void AudioListener::OnEnable()
{
    EnabledListeners().push_back(this);
}

void AudioListener::OnDisable()
{
    std::erase(EnabledListeners(), this);
}

} // namespace vandrel
