// The names of the 32 layers. Besides "Default" (0) and "UI" (5), they come from the built-in resource "Layers",
// a JSON object from name to number.
#pragma once

#include <string>

namespace vandrel {

template <class T>
class TypeBuilder;

class Layers {
public:
    static constexpr int kCount = 32;
    static constexpr int kDefault = 0;
    static constexpr int kUi = 5;

    static void Describe(TypeBuilder<Layers>& type);

    // -1 for a name that is no layer.
    static int Find(const std::string& name);
    static std::string NameOf(int layer);
};

} // namespace vandrel
