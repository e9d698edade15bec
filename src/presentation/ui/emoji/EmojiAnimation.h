// Flips the image on its object through a list of frames for ever, and lingers on the last one.
#pragma once

#include "engine/ui/Image.h"

namespace vandrel {

class EmojiAnimation : public Component {
public:
    static void Describe(TypeBuilder<EmojiAnimation>& type);

    std::vector<Ref<Sprite>> frameList;
    int frameSpeed = 2;   // frames a second; at 0 the first one stays
    int pauseTime = 1000; // milliseconds

private:
    void OnStart() override;
    void OnUpdate() override;

    void Show(size_t frame);

    Ref<Image> image;
    size_t index = 0;
    float time = 0, changeTime = 0, curPauseTime = 0;
};

} // namespace vandrel
