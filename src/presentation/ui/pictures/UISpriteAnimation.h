// Steps the image on its object through a list of sprites, forwards or backwards.
#pragma once

#include "engine/ui/Image.h"

namespace vandrel {

class UISpriteAnimation : public Component {
public:
    static void Describe(TypeBuilder<UISpriteAnimation>& type);

    int FrameCount() const { return static_cast<int>(spriteFrames.size()); }

    // These go on from the frame that is shown.
    void Play() { _forward = _isPlaying = true; }
    void PlayReverse();
    void Pause() { _isPlaying = false; }
    void Resume() { _isPlaying = true; }

    // These show the first frame.
    void Stop();
    void Rewind();

    std::vector<Ref<Sprite>> spriteFrames;
    float FPS = 5;
    bool autoPlay = false;
    bool loop = false;

private:
    void OnCreate() override { _imageSource = GetComponent<Image>(); }
    void OnStart() override;
    void OnUpdate() override;

    void Show(int frame);

    Ref<Image> _imageSource;
    int mCurFrame = 0;
    float mDelta = 0;
    bool _forward = true;
    bool _isPlaying = false;
};

} // namespace vandrel
