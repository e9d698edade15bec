/*
 * Keeps an index into a list of sprites and moves it by one whenever enough frame time has
 * gathered, in the direction chosen by the last play call. Control calls set only the two flags
 * and the index, and the update reads them. Past either end the index wraps when looping, and
 * otherwise the animation pauses on the frame it has.
 */
#include "presentation/ui/pictures/UISpriteAnimation.h"

#include "engine/base/Time.h"
#include "engine/reflect/TypeBuilder.h"

namespace vandrel {

void UISpriteAnimation::Describe(TypeBuilder<UISpriteAnimation>& type)
{
    type.ForBoth()
        .Field("spriteFrames", &UISpriteAnimation::spriteFrames)
        .Field("FPS", &UISpriteAnimation::FPS)
        .Field("autoPlay", &UISpriteAnimation::autoPlay)
        .Field("loop", &UISpriteAnimation::loop);
    type.ForScripts()
        .Property("FrameCount", &UISpriteAnimation::FrameCount)
        .Method("Play", &UISpriteAnimation::Play)
        .Method("PlayReverse", &UISpriteAnimation::PlayReverse)
        .Method("Pause", &UISpriteAnimation::Pause)
        .Method("Resume", &UISpriteAnimation::Resume)
        .Method("Stop", &UISpriteAnimation::Stop)
        .Method("Rewind", &UISpriteAnimation::Rewind);
}

void UISpriteAnimation::PlayReverse()
{
    _forward = false;
    _isPlaying = true;
}

void UISpriteAnimation::Stop()
{
    Show(0);
    Pause();
}

void UISpriteAnimation::Rewind()
{
    Show(0);
    Play();
}

void UISpriteAnimation::OnStart()
{
    if (autoPlay)
        Play();
}

void UISpriteAnimation::OnUpdate()
{
    if (!_isPlaying || spriteFrames.empty())
        return;
    mDelta += Time::Delta();
    // At 5 frames a second this waits until more than 0.2 seconds have gathered. An update steps
    // one frame at most, and the excess is dropped.
    if (mDelta * FPS <= 1)
        return;
    mDelta = 0;

    const int next = mCurFrame + (_forward ? 1 : -1);
    // With three looping frames, 2 goes forwards to 3 and wraps to 0, while 0 goes backwards to -1
    // and wraps to 2.
    if (next >= 0 && next < FrameCount())
        Show(next);
    else if (loop)
        Show(next < 0 ? FrameCount() - 1 : 0);
    else
        Pause();
}

void UISpriteAnimation::Show(int frame)
{
    mCurFrame = frame;
    // Showing frame 0 of an empty list moves only the index and leaves the image as it is.
    if (_imageSource && frame < FrameCount())
        _imageSource->SetSprite(spriteFrames[frame]);
}

} // namespace vandrel
