// Puts the name of the file at fault in front of whatever goes wrong with it.
#pragma once

#include "engine/base/Error.h"
#include "engine/base/Files.h"

namespace vandrel::pack {

template <class Work>
auto Blame(const fs::path& file, Work&& work)
{
    try {
        return work();
    } catch (const std::exception& failure) {
        throw Error("{}: {}", file.string(), failure.what());
    }
}

} // namespace vandrel::pack
