// Where the asset package's messages go: to the logger given to Caskels::Initialize, or else to the engine log.
#pragma once

#include "engine/base/Immortal.h"
#include "engine/base/Log.h"

namespace vandrel {

class CaskelLogger {
public:
    static void SetLogger(Log::Hook logger) { Immortal<State>().logger = std::move(logger); }

    static void Info(std::string message) { Write({LogKind::Info, std::move(message)}); }
    static void Warning(std::string message) { Write({LogKind::Warning, std::move(message)}); }
    static void Error(std::string message) { Write({LogKind::Error, std::move(message)}); }

private:
    struct State {
        Log::Hook logger;
    };

    static void Write(const LogEntry& entry)
    {
        const Log::Hook& logger = Immortal<State>().logger;
        logger ? logger(entry) : Log::Write(entry);
    }
};

} // namespace vandrel
