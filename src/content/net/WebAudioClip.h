// Plays sound from an address through an audio source of its own. Each address is downloaded once for all of them.
#pragma once

#include "content/net/AudioClipCache.h"
#include "engine/audio/AudioSource.h"

namespace vandrel {

class WebRequest;

class WebAudioClip : public Component {
public:
    using Callback = Delegate<void()>;

    static void Describe(TypeBuilder<WebAudioClip>& type);
    static void Clear() { AudioClipCache::Trim(); }

    // An earlier play is not cancelled, but from now on reports to these callbacks too.
    void PlayAudio(const std::string& url, Callback onLoadCallback, Callback onComplete, Callback onError);

    void SetLoop(bool isLoop);
    void SetVolume(float volume);
    void SetPitch(float pitch);
    void Set3D(int spatialBlend); // in per cent
    void SetUseStreamAudio(bool useStream) { _useStreamAudio = useStream; }

    void Pause();
    void UnPause();
    void Stop();

    // Nothing fades: both act at once.
    void TweenStart(float duration, const Callback& callback);
    void TweenStop(float duration, const Callback& callback);

    const Ref<AudioSource>& Source() const { return _source; }

private:
    void OnCreate() override { EnsureSource(); }
    void OnEnable() override { EnsureSource(); }

    void EnsureSource();
    Routine IPlayAudio(std::string url, ClipUse use);
    Routine ILoadAndPlayAudio(std::string url);
    Routine FinishPlay(std::string url, ClipUse use);
    std::shared_ptr<AudioClipData> TakeDownload(const WebRequest& request);
    void ReportFailedDownload(const WebRequest& request);
    bool CheckSource(const std::string& url);
    void StartSource(const Ref<AudioClip>& clip);
    bool IsSourcePlaying() const { return _source && _source->IsPlaying(); }
    void OnLoadComplete(const std::string& url);
    void OnError(const std::string& msg);

    Ref<AudioSource> _source;
    Callback onLoadCallback;
    Callback onComplete;
    Callback onError;
    bool _isPaused = false;
    bool _isLoop = false;
    float _volume = 1;
    float _pitch = 1;
    bool _useStreamAudio = false;
};

} // namespace vandrel
