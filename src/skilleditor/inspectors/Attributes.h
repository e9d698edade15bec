// What a host editor may attach to a field to say how it is shown. The client gives them no behaviour.
#pragma once

#include <string>

namespace vandrel {

namespace NewSkillTimeline {

enum class DrawType { TextLabel, IntLabel, FloatLabel, DoubleLabel, Toggle, Popup, DisplayOnly };

struct DisplayOnlyAttribute {
    std::string label;
};

struct EnumLabelAttribute {
    std::string header;
};

struct FieldLabelAttribute {
    std::string label;
};

struct RangeFieldLabelAttribute {
    std::string label;
    double min = 0, max = 0;
};

} // namespace NewSkillTimeline

} // namespace vandrel
