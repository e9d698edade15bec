/*
 * Writes the printed resource list to a temporary file, then copies that over the real list. A
 * flag in Prefs goes to 0 before the copy and back to 1 after it, so FixResList can tell that a
 * copy broke off and repeat it. A background save does just the temporary file in its worker; the
 * copy is left to FinishWorker, which the worker posts to the frame loop.
 */
#include "content/net/ResListManager.h"

#include "core/logging/LoggerHelper.h"
#include "engine/base/Files.h"
#include "engine/base/FrameLoop.h"
#include "engine/base/Immortal.h"
#include "engine/platform/Prefs.h"

#include <future>

namespace vandrel {
namespace {

constexpr const char* kFinishedKey = "WRITE_RES_LIST_FINISH";

struct Writes {
    std::future<bool> running;
    std::optional<std::string> waiting;
    bool finishesAtShutdown = false;
};

std::string TemporaryFile()
{
    return ResFolder() + "/TempResList.txt";
}

std::string ListFile()
{
    return ResFolder() + "/ResVersion.txt";
}

void MarkFinished(bool finished)
{
    Prefs::SetInt(kFinishedKey, finished);
    Prefs::Save();
}

// The flag is set before the temporary file is removed: a stop in between leaves a stray file, not
// a flag asking for a copy without its source.
void Publish()
{
    if (IsFile(TemporaryFile()))
        WriteFile(ListFile(), ReadFile(TemporaryFile()));
    MarkFinished(true);
    fs::remove(TemporaryFile());
}

void Commit()
{
    MarkFinished(false);
    Publish();
}

void FinishWorker();

void StartWorker(std::string text)
{
    const auto write = [](const std::string& file, const std::string& bytes, const OutsideWork&) {
        const bool isWritten = Guarded([&] { WriteFile(file, bytes); });
        FrameLoop::Post(FinishWorker);
        return isWritten;
    };
    Immortal<Writes>().running = std::async(std::launch::async, write, TemporaryFile(), std::move(text), OutsideWork());
}

void FinishWorker()
{
    Writes& writes = Immortal<Writes>();
    // The shutdown loop may have taken the result before the posted call arrives; get() below
    // empties the future, so the later call stops here.
    if (!writes.running.valid())
        return;
    if (writes.running.get())
        Guarded(Commit);
    if (writes.waiting)
        StartWorker(*std::exchange(writes.waiting, std::nullopt));
}

void FinishAllWorkers()
{
    // Loops because FinishWorker may start another worker for the waiting list.
    while (Immortal<Writes>().running.valid())
        FinishWorker();
}

} // namespace

void ResListManager::SaveResList(const ResDictionary& dictionary, bool isNewThread)
{
    Writes& writes = Immortal<Writes>();
    std::string text = PrintResList(dictionary);
    if (writes.running.valid()) {
        LoggerHelper::Log("SaveResList排队");
        writes.waiting = std::move(text);
    } else if (isNewThread) {
        if (!std::exchange(writes.finishesAtShutdown, true))
            FrameLoop::AtShutdown(FinishAllWorkers);
        StartWorker(std::move(text));
    } else {
        Guarded([&] {
            WriteFile(TemporaryFile(), text);
            Commit();
        });
    }
}

void ResListManager::FixResList()
{
    if (Prefs::GetInt(kFinishedKey, 1) == 1)
        return;
    LoggerHelper::Log("FixResList开始");
    Publish();
    LoggerHelper::Log("FixResList完成：" + ListFile());
}

} // namespace vandrel
