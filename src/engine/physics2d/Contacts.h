// Turns the pairs of colliders that touch after each step into enter, stay and exit calls.
#pragma once

#include "engine/physics2d/BoxCollider2D.h"

#include <tuple>

namespace vandrel {

struct ContactPair {
    int firstSerial, secondSerial; // the lower one first
    bool isTrigger;
    Ref<BoxCollider2D> first, second;

    bool operator<(const ContactPair& other) const
    {
        return std::tie(firstSerial, secondSerial, isTrigger) <
               std::tie(other.firstSerial, other.secondSerial, other.isTrigger);
    }
};

class Contacts {
public:
    // Exits come first. `pairs` is sorted, so the calls come in the same order on every run.
    void Report(std::vector<ContactPair> pairs);

private:
    std::vector<ContactPair> previous;
};

} // namespace vandrel
