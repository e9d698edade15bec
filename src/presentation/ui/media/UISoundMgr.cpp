/*
 * Filters requests before they reach one shared source: a busy source, or the same clip again too
 * soon, turns a request away. The listener and the source are looked up on the first audible sound
 * and then kept in statics.
 */
#include "presentation/ui/media/UISoundMgr.h"

#include "engine/base/Time.h"
#include "presentation/common/GetOrAdd.h"

namespace vandrel {
namespace {

constexpr double kDebounceSeconds = 0.1;
constexpr float kInaudible = 0.01f;

} // namespace

Ref<AudioSource> UISoundMgr::PlaySound(const Ref<AudioClip>& clip, float volume)
{
    // The debounce comes last because it records the clip; a request refused by a busy source must
    // not start a new interval.
    if (!clip || (mAudioSource && mAudioSource->IsPlaying()) || !PassesDebounce(clip))
        return mAudioSource;
    if (volume > kInaudible && FindSource())
        mAudioSource->PlayOneShot(clip, Clamp01(volume));
    return mAudioSource;
}

bool UISoundMgr::PassesDebounce(const Ref<AudioClip>& clip)
{
    const double now = Time::Realtime();
    // A refusal leaves the time alone: after a clip at 5.00 s, the same one is refused at 5.06 and
    // passes at 5.11.
    if (clip == mLastClip && now - _lastTimestamp < kDebounceSeconds)
        return false;
    mLastClip = clip;
    _lastTimestamp = now;
    return true;
}

bool UISoundMgr::FindSource()
{
    if (!_listener)
        _listener = GetOrAdd<AudioListener>(SceneObject::Find("UICamera"));
    if (!_listener)
        return false;
    if (!mAudioSource) {
        mAudioSource = GetOrAddBeside<AudioSource>(_listener);
        mAudioSource->playOnEnable = false;
    }
    return true;
}

} // namespace vandrel
