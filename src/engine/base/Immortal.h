// Process-wide state that is made on first use and never destroyed, so that the order of exit cannot matter.
#pragma once

namespace vandrel {

template <class State>
State& Immortal()
{
    static State* const state = new State();
    return *state;
}

} // namespace vandrel
