/*
 * Takes the stack text from the script VM's traceback, or from backtrace when that is empty.
 */
#include "core/logging/CallStack.h"

#include "engine/base/Strings.h"
#include "engine/script/ScriptVm.h"

#include <execinfo.h>

namespace vandrel {

std::string CallStack()
{
    if (const std::string script = ScriptVm::Traceback(); !script.empty())
        return ReplaceAll(ReplaceAll(script, "stack traceback:\n", ""), "\t", "") + "\n";

    // Frames 0 and 1, this function and its caller, are skipped: of 10 captured frames, 2 to 9 are
    // listed.
    constexpr int kMostFrames = 64, kOwnFrames = 2;
    void* frames[kMostFrames];
    const int count = backtrace(frames, kMostFrames);
    const std::unique_ptr<char*[], void (*)(void*)> names(backtrace_symbols(frames, count), std::free);
    std::string text;
    for (int i = kOwnFrames; names && i < count; ++i)
        text += std::string(names[i]) + "\n";
    return text;
}

} // namespace vandrel
