#include "startup/overlay/Fps.h"

#include "content/package/Caskels.h"
#include "engine/base/Strings.h"
#include "engine/gui/Gui.h"
#include "engine/platform/Application.h"
#include "engine/platform/Memory.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

#include <numeric>

namespace vandrel {
namespace {

constexpr int kWindowId = 0;
constexpr int kMostDecimals = 10;
constexpr float kBytesPerMegabyte = 1048576;
constexpr Color kGreen{0, 1, 0}, kRed{1, 0, 0};

int LowestGoodRate(int targetRate)
{
    switch (targetRate) {
    case 60: return 40;
    case 45: return 30;
    default: return 28;
    }
}

} // namespace

void Fps::Describe(TypeBuilder<Fps>& type)
{
    type.ForBoth()
        .Field("startRect", &Fps::startRect)
        .Field("updateColor", &Fps::updateColor)
        .Field("allowDrag", &Fps::allowDrag)
        .Field("frequency", &Fps::frequency)
        .Field("nbDecimal", &Fps::nbDecimal);
    type.ForScripts()
        .Field("isshow", &isshow)
        .Function("addLastTime", &addLastTime)
        .Function("addPing", &addPing)
        .Function("getPingValue", &getPingValue)
        .Method("CurrFPS", &Fps::CurrFPS);
}

void Fps::addLastTime()
{
    _pingLastTime = Time::Calendar();
}

void Fps::addPing()
{
    if (!_pingLastTime)
        return;
    const std::chrono::duration<double, std::milli> elapsed = Time::Calendar() - *_pingLastTime;
    pingList.push_front(ToInt(elapsed.count()));
    if (pingList.size() > pingMaxNum)
        pingList.pop_back();
    pingValue = static_cast<int>(std::accumulate(pingList.begin(), pingList.end(), int64_t()) / std::ssize(pingList));
    pingStr = fmt::format("{}ms", pingValue);
}

float Fps::CurrFPS() const
{
    return ParseNumber<float>(sFPS).value_or(0);
}

std::string Fps::Caption() const
{
    const Memory memory = Memory::Measure();
    const std::string caption = fmt::format(
        "{} FPS\n{}MB\n{}MB\n{}AS\n{}BD", sFPS, WithDecimals(memory.allocatedBytes / kBytesPerMegabyte),
        WithDecimals(memory.reservedBytes / kBytesPerMegabyte), Caskels::GetAssetCount(), Caskels::GetBundleCount());
    return pingStr.empty() ? caption : caption + "\n" + pingStr;
}

void Fps::OnStart()
{
    GetSceneObject()->KeepAcrossScenes();
    failSkin = Texture::Solid(kRed);
}

void Fps::OnUpdate()
{
    // Also after the object was hidden for a while, which ends the routine.
    if (!sampling.IsRunning())
        sampling = StartRoutine(SampleForever());
    accum += Time::Delta();
    ++frames;
}

void Fps::OnGui()
{
    if (!isshow || !IsFinite(startRect.Max()))
        return;
    const auto content = [&] {
        Gui::LabelAt({0, 0, startRect.width, startRect.height}, Caption(), {.align = GuiAlign::Center});
    };
    startRect = Gui::Window(kWindowId, startRect, "", content,
                            {.draggable = allowDrag, .background = color == kGreen ? nullptr : failSkin});
}

Routine Fps::SampleForever()
{
    for (;;) {
        Sample();
        co_await WaitSeconds(frequency);
    }
}

void Fps::Sample()
{
    if (accum != 0) {
        const float rate = frames / accum;
        sFPS = WithDecimals(rate);
        color = rate >= LowestGoodRate(Application::targetFrameRate) ? kGreen : kRed;
    }
    accum = 0;
    frames = 0;
}

std::string Fps::WithDecimals(float number) const
{
    return fmt::format("{:.{}f}", number, std::clamp(nbDecimal, 0, kMostDecimals));
}

} // namespace vandrel
