// The device's effect that changes pitch without changing speed.
#pragma once

namespace vandrel {

class ShiftEffect {
public:
    ShiftEffect();
    ShiftEffect(const ShiftEffect&) = delete;
    ~ShiftEffect();

    // From 0.5, an octave down, to 2, an octave up.
    void SetRatio(float ratio);

    // Sends all of a device source's sound through the effect or, without one, straight out.
    static void Route(unsigned source, const ShiftEffect* effect);

private:
    unsigned effect = 0;
    unsigned slot = 0;
    unsigned silence = 0; // a filter that closes the direct path
    float ratio = 0;
};

} // namespace vandrel
