// The band of the world, from left to right, to which the clouds and the hero keep.
#pragma once

namespace vandrel::cloudjumper {

struct Strip {
    // As wide as the main camera's view, up to a limit, less a margin.
    static Strip OfScreen();

    float minX = 0, maxX = 0;
};

} // namespace vandrel::cloudjumper
