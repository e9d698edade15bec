// The performance overlay: a small draggable window with the frame rate, memory, the package's counts and a ping.
#pragma once

#include "engine/base/Time.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

#include <deque>

namespace vandrel {

class Fps : public Component {
public:
    static void Describe(TypeBuilder<Fps>& type);

    // Call the first when a request leaves and the second when its reply arrives.
    static void addLastTime();
    static void addPing();

    // The average of the last samples, in milliseconds.
    static int getPingValue() { return pingValue; }

    // The frame rate as it is shown.
    float CurrFPS() const;

    // All that the window says.
    std::string Caption() const;

    static inline bool isshow = true;

    Rect startRect{80, 70, 75, 90}; // from the top-left
    bool updateColor = true;        // stored only: the colour always follows the frame rate
    bool allowDrag = true;
    float frequency = 0.5f; // seconds between samples
    int nbDecimal = 1;

private:
    static constexpr size_t pingMaxNum = 2;

    void OnStart() override;
    void OnUpdate() override;
    void OnGui() override;

    Routine SampleForever();
    void Sample();
    std::string WithDecimals(float number) const;

    static inline std::deque<int> pingList;
    static inline int pingValue = 0;
    static inline std::string pingStr;
    static inline std::optional<DateTime> _pingLastTime;

    float accum = 0;
    int frames = 0;
    Color color = Color::White();
    std::string sFPS = "0";
    Ref<Texture> failSkin;
    RoutineHandle sampling;
};

} // namespace vandrel
