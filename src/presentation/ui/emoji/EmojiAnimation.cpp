/*
 * Steps through the frames by adding up frame time. Show sets the sprite and the index, and
 * OnUpdate moves on once the frame's own time and any pause have passed.
 */
#include "presentation/ui/emoji/EmojiAnimation.h"

#include "engine/base/Time.h"
#include "engine/reflect/TypeBuilder.h"

namespace vandrel {

void EmojiAnimation::Describe(TypeBuilder<EmojiAnimation>& type)
{
    type.NotGlobal()
        .ForBoth()
        .Field("frameList", &EmojiAnimation::frameList)
        .Field("frameSpeed", &EmojiAnimation::frameSpeed)
        .Field("pauseTime", &EmojiAnimation::pauseTime);
}

void EmojiAnimation::OnStart()
{
    image = GetComponent<Image>();
    // Worked out once, so a later change of frameSpeed has no effect. Infinity is never reached,
    // which holds the first frame.
    changeTime = frameSpeed > 0 ? 1 / static_cast<float>(frameSpeed) : std::numeric_limits<float>::infinity();
    if (!frameList.empty())
        Show(0);
}

void EmojiAnimation::OnUpdate()
{
    if (frameList.size() < 2)
        return;
    time += Time::Delta();
    if (time < changeTime + curPauseTime)
        return;
    time = 0;
    Show((index + 1) % frameList.size());
    // With three frames, a frameSpeed of 2 and a pauseTime of 1000, the first two stay 0.5 seconds
    // each and the last 1.5.
    curPauseTime = index + 1 == frameList.size() ? static_cast<float>(pauseTime) / 1000 : 0;
}

void EmojiAnimation::Show(size_t frame)
{
    index = frame;
    if (image)
        image->SetSprite(frameList[index]);
}

} // namespace vandrel
