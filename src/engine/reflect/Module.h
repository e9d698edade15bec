#pragma once

namespace vandrel {

// Describes Object and the base library's types, and adds deferred destruction to the frame.
void RegisterReflect();

} // namespace vandrel
