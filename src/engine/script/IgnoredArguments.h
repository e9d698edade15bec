// For an operation that does nothing here: as its last parameter, this swallows whatever else a script passes.
#pragma once

#include <optional>

namespace vandrel {

struct Ignored {};
using IgnoredArguments = std::optional<Ignored>;

} // namespace vandrel
