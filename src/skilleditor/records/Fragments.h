// Small records whose only job is to print themselves as JSON for the scripts.
#pragma once

#include "engine/reflect/Object.h"

namespace vandrel {

class IObject2String : public RefCounted {
public:
    static void Describe(TypeBuilder<IObject2String>& type);

    // A JSON object of the fields in their order, each as it stands: a text gets no quotes.
    std::string Cover2String() const;
};

struct ActionFrame : IObject2String {
    static void Describe(TypeBuilder<ActionFrame>& type);

    int start = 0;
    int delay = 0;
    float times = 0;
};

struct BackArg : IObject2String {
    static void Describe(TypeBuilder<BackArg>& type);

    std::string hit_action = "1";
    int delay = 0;
    int distance = 0;
    int backTime = 0;
    int stayTime = 0;
    int returnTime = 0;
    int isResult = 0;
};

struct BigEffect : IObject2String {
    static void Describe(TypeBuilder<BigEffect>& type);

    int sex = 0;
    int effect_id = 0;
    int duration = 0;
};

struct CustomPosition : IObject2String {
    static void Describe(TypeBuilder<CustomPosition>& type);

    // True when any of its rows is unchanged.
    bool DrawUI();

    float x = 0;
    float y = 0;
    float z = 0;
};

struct ShockData : IObject2String {
    static void Describe(TypeBuilder<ShockData>& type);

    int shock_delay = 0;
    int shock_time = 0;
    int shock_range_x = 0;
    int shock_range_y = 0;
    int shock_range_z = 0;
    int shock_rate = 0;
};

struct TnterpretationsSlowDown : IObject2String {
    static void Describe(TypeBuilder<TnterpretationsSlowDown>& type);

    int scale_delay = 0;
    int scale_time = 0;
    int scale_rate = 0;
};

} // namespace vandrel
