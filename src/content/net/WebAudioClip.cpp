/*
 * Plays sound from an address: a clip found in the cache starts without a download, another is
 * fetched, decoded and added to the cache first. PlayAudio stores the callbacks and starts one of
 * two routines; once playing, either hands its ClipUse on to FinishPlay, which waits frame by
 * frame for the end and then gives the use back. Plays that overlap share the source, the
 * callbacks and _isPaused. Volume, pitch and loop are kept in the component and put on the source
 * again at each start.
 */
#include "content/net/WebAudioClip.h"

#include "engine/base/Strings.h"
#include "engine/net/WebRequest.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace vandrel {
namespace {

constexpr float kMaxPitch = 3;

// A script's error must not break off the play.
void Call(const WebAudioClip::Callback& callback)
{
    if (callback)
        Guarded(callback);
}

Ref<AudioClip> TryDecode(const std::string& bytes, bool streamed)
{
    // Turns an Error into an empty result for TakeDownload to report; other exceptions pass
    // through.
    try {
        return MakeRef<AudioClip>(bytes, streamed);
    } catch (const Error&) {
        return nullptr;
    }
}

} // namespace

void WebAudioClip::Describe(TypeBuilder<WebAudioClip>& type)
{
    type.ForScripts()
        .Function("Clear", &Clear)
        .Property("Source", &WebAudioClip::Source)
        .Method("PlayAudio", &WebAudioClip::PlayAudio, nullptr, nullptr, nullptr)
        .Method("SetLoop", &WebAudioClip::SetLoop)
        .Method("SetVolume", &WebAudioClip::SetVolume)
        .Method("SetPitch", &WebAudioClip::SetPitch)
        .Method("Set3D", &WebAudioClip::Set3D)
        .Method("SetUseStreamAudio", &WebAudioClip::SetUseStreamAudio)
        .Method("Pause", &WebAudioClip::Pause)
        .Method("UnPause", &WebAudioClip::UnPause)
        .Method("Stop", &WebAudioClip::Stop)
        .Method("TweenStart", &WebAudioClip::TweenStart, nullptr)
        .Method("TweenStop", &WebAudioClip::TweenStop, nullptr);
}

void WebAudioClip::PlayAudio(const std::string& url, Callback onLoad, Callback onEnd, Callback onFailure)
{
    onLoadCallback = std::move(onLoad);
    onComplete = std::move(onEnd);
    onError = std::move(onFailure);
    if (const auto cached = AudioClipCache::Find(url)) {
        Log::Info("=======>从缓存加载音频: URL={}, 引用计数={}", url, cached->RefCount);
        StartRoutine(IPlayAudio(url, ClipUse(cached)));
    } else {
        Log::Info("=======>开始从网络加载音频: URL={}", url);
        StartRoutine(ILoadAndPlayAudio(url));
    }
}

void WebAudioClip::SetLoop(bool isLoop)
{
    _isLoop = isLoop;
    if (_source)
        _source->loop = _isLoop;
}

void WebAudioClip::SetVolume(float volume)
{
    _volume = Clamp01(volume);
    if (_source)
        _source->volume = _volume;
}

void WebAudioClip::SetPitch(float pitch)
{
    // Negative pitch is let through: -5 becomes -3 and 5 becomes 3.
    _pitch = std::clamp(pitch, -kMaxPitch, kMaxPitch);
    if (_source)
        _source->pitch = _pitch;
}

void WebAudioClip::Set3D(int spatialBlend)
{
    // The cast comes before the division, since 50 / 100 in integers would be 0; 50 gives 0.5 and
    // 250 is cut to 1.
    if (_source)
        _source->spatialBlend = Clamp01(static_cast<float>(spatialBlend) / 100);
}

void WebAudioClip::Pause()
{
    // A pause with nothing playing is ignored, because FinishPlay waits for as long as _isPaused
    // is set.
    if (!IsSourcePlaying())
        return;
    _source->Pause();
    _isPaused = true;
}

void WebAudioClip::UnPause()
{
    if (std::exchange(_isPaused, false) && _source)
        _source->Resume();
}

void WebAudioClip::Stop()
{
    // Lets a FinishPlay that is waiting on a paused play run on, so a stopped play also reaches
    // onComplete.
    _isPaused = false;
    if (_source)
        _source->Stop();
}

void WebAudioClip::TweenStart(float, const Callback& callback)
{
    SetVolume(_volume);
    Call(callback);
}

void WebAudioClip::TweenStop(float, const Callback& callback)
{
    Stop();
    Call(callback);
}

void WebAudioClip::EnsureSource()
{
    if (_source)
        return;
    _source = GetSceneObject()->AddComponent<AudioSource>();
    _source->playOnEnable = false;
}

// The address is taken by value, as the routine outlives the call that passed it.
Routine WebAudioClip::IPlayAudio(std::string url, ClipUse use)
{
    OnLoadComplete(url);
    // The load callback is a script's and may have destroyed this component, so its life is tested
    // before the source is touched.
    if (!IsAlive() || !CheckSource(url))
        co_return;
    StartSource(use.Clip());
    Log::Info("=======>LoadAndPlayAudio:{}, Loop={}, Volume={}, Pitch={}", url, BoolText(_isLoop), _volume, _pitch);
    Routine finish = FinishPlay(url, std::move(use));
    co_await finish;
}

Routine WebAudioClip::ILoadAndPlayAudio(std::string url)
{
    Log::Info("=======>开始下载音频: URL={}", url);
    Ref<WebRequest> request = WebRequest::Get(url);
    co_await request->Send();
    // The exchange empties the routine's own Ref, so the request and its bytes can go once
    // TakeDownload returns instead of staying for the whole play.
    const auto cached = TakeDownload(*std::exchange(request, nullptr));
    if (!cached || !CheckSource(url))
        co_return;

    ClipUse use(cached);
    Log::Info("=======>开始播放音频: URL={}", url);
    StartSource(use.Clip());
    OnLoadComplete(url);
    if (!IsAlive())
        co_return;
    // Pausing inside the load callback is no failure to start, hence the test of _isPaused.
    if (!IsSourcePlaying() && !_isPaused) {
        use.GiveBack();
        Log::Warning("=======>音频未能开始播放: URL={}", url);
        co_return OnError("音频未能开始播放");
    }
    Routine finish = FinishPlay(url, std::move(use));
    co_await finish;
}

Routine WebAudioClip::FinishPlay(std::string url, ClipUse use)
{
    while (IsSourcePlaying() || _isPaused)
        co_await NextFrame();
    Log::Info("=======>PlayAudio PlayComplete：{}", url);
    // The clip is taken off the source before its use is given back, and onComplete comes last, so
    // a script may start a new play from it.
    Stop();
    if (_source)
        _source->SetClip(nullptr);
    use.GiveBack();
    Call(onComplete);
}

// Empty after a failure, which it reports.
std::shared_ptr<AudioClipData> WebAudioClip::TakeDownload(const WebRequest& request)
{
    if (!request.Succeeded()) {
        ReportFailedDownload(request);
        return nullptr;
    }
    const std::string& url = request.Address();
    Log::Info("=======>音频下载完成: URL={}, 大小={}字节", url, request.ReceivedBytes());
    // Another component may have finished the same address while this request was under way; its
    // clip is used and these bytes are not decoded.
    if (const auto cached = AudioClipCache::Find(url)) {
        Log::Info("=======>音频已在缓存中: URL={}", url);
        return cached;
    }

    const Ref<AudioClip> clip = TryDecode(request.Bytes(), _useStreamAudio);
    if (!clip) {
        Log::Error("=======>无法创建音频剪辑: URL={}, 可能是格式不支持或文件损坏", url);
        OnError("无法创建音频剪辑，可能是格式不支持");
        return nullptr;
    }
    Log::Info("=======>音频剪辑创建成功: URL={}, 长度={}秒, 频率={}Hz, 通道={}", url, clip->Length(),
              clip->SampleRate(), clip->Channels());
    return AudioClipCache::Add(url, clip);
}

void WebAudioClip::ReportFailedDownload(const WebRequest& request)
{
    const std::string &url = request.Address(), &error = request.ErrorText();
    switch (request.Result()) {
    case WebResult::ProtocolError:
        Log::Error("=======>音频下载协议错误: URL={}, 错误={}, 响应码={}", url, error, request.Status());
        return OnError("Protocol Error: " + error);
    case WebResult::DataProcessingError:
        Log::Error("=======>音频数据处理错误: URL={}, 错误={}", url, error);
        return OnError("Data Processing Error: " + error);
    default: Log::Error("=======>音频下载连接错误: URL={}, 错误={}", url, error); return OnError(error);
    }
}

bool WebAudioClip::CheckSource(const std::string& url)
{
    if (_source)
        return true;
    Log::Error("=======>AudioSource为空，无法播放音频: URL={}", url);
    OnError("AudioSource不可用");
    return false;
}

// Needs a source, so callers ask CheckSource first. Volume, pitch and loop set while there was no
// source take effect here.
void WebAudioClip::StartSource(const Ref<AudioClip>& clip)
{
    _isPaused = false;
    _source->SetClip(clip);
    _source->loop = _isLoop;
    _source->volume = _volume;
    _source->pitch = _pitch;
    _source->Play();
}

void WebAudioClip::OnLoadComplete(const std::string& url)
{
    Log::Info("=======>PlayAudio LoadComplete ：{}", url);
    Call(onLoadCallback);
}

void WebAudioClip::OnError(const std::string& msg)
{
    // onError takes no arguments, so the message reaches the log and not the script.
    Call(onError);
    Log::Warning("=======>PlayAudio Error:{}", msg);
}

} // namespace vandrel
