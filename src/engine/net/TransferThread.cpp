/*
 * Runs transfers on one background thread, which Start creates on first use and a shutdown step
 * takes down. A started transfer goes into a locked waiting list; the loop takes it from there,
 * makes it a curl exchange or a local file read, advances the running jobs, drops those whose
 * transfer is done and sleeps in curl's poll. Abort ends the transfer at once on the caller's
 * thread; the job behind it goes when the loop next looks, hence the wakeup.
 */
#include "engine/net/TransferThread.h"

#include "engine/base/Error.h"
#include "engine/base/Immortal.h"
#include "engine/net/HttpExchange.h"
#include "engine/net/Url.h"

#include <list>
#include <thread>
#include <utility>

namespace vandrel {
namespace {

constexpr const char* kAborted = "Request aborted";

// Reads a local file a block at a time, so that a large one holds up nothing else.
class FileRead {
public:
    // A failed size query throws, and BeginWaiting turns that into the transfer's failure. A
    // failed open throws nothing here: the first read in Advance reports it.
    FileRead(const fs::path& path, std::shared_ptr<Transfer> carried) : transfer(std::move(carried))
    {
        constexpr int kStatusOk = 200;
        std::error_code failure;
        const uint64_t size = fs::file_size(path, failure);
        if (failure)
            throw Error("cannot read {}: {}", path.string(), failure.message());
        stream.open(path, std::ios::binary);
        transfer->BeginAnswer(kStatusOk, size);
    }

    Transfer& Carried() const { return *transfer; }

    void Advance(std::span<char> block)
    {
        stream.read(block.data(), std::ssize(block));
        transfer->Receive({block.data(), static_cast<size_t>(stream.gcount())});
        // The end is tested first because a read that runs into it sets the fail state too. A file
        // of 600 KiB comes in reads of 256, 256 and 88 KiB, and the third completes it; one of
        // exactly 256 KiB needs a second, empty read.
        if (stream.eof())
            transfer->Complete();
        else if (stream.fail())
            transfer->Fail("cannot read " + transfer->Plan().url);
    }

private:
    std::shared_ptr<Transfer> transfer;
    std::ifstream stream;
};

class Worker {
public:
    Worker()
    {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
        thread = std::jthread([this](const std::stop_token& stop) { Run(stop); });
    }

    ~Worker()
    {
        // The wakeup follows the stop request, so that a sleeping loop finds the request when it
        // wakes. The multi handle goes last, since Run uses it until the join.
        thread.request_stop();
        Wake();
        thread.join();
        curl_multi_cleanup(multi);
    }

    void Add(std::shared_ptr<Transfer> transfer)
    {
        const std::scoped_lock lock(mutex);
        waiting.push_back(std::move(transfer));
        Wake();
    }

    void Wake() { curl_multi_wakeup(multi); }

private:
    void Run(const std::stop_token& stop)
    {
        constexpr int kIdleMilliseconds = 1000;
        while (!stop.stop_requested()) {
            BeginWaiting();
            AdvanceExchanges();
            for (FileRead& read : reads)
                read.Advance(block);
            DropFinished();
            // File reads give the poll no socket to wait for, so while there are some it returns
            // at once; otherwise it waits for traffic, a wakeup or one second.
            curl_multi_poll(multi, nullptr, 0, reads.empty() ? kIdleMilliseconds : 0, nullptr);
        }
        AbortAll();
    }

    std::vector<std::shared_ptr<Transfer>> TakeWaiting()
    {
        const std::scoped_lock lock(mutex);
        return std::exchange(waiting, {});
    }

    void BeginWaiting()
    {
        for (const std::shared_ptr<Transfer>& transfer : TakeWaiting()) {
            try {
                if (const std::optional<fs::path> path = LocalFileOf(transfer->Plan().url))
                    reads.emplace_back(*path, transfer);
                else if (!transfer->IsDone())
                    exchanges.emplace_back(multi, transfer);
            } catch (const std::exception& failure) {
                transfer->Fail(failure.what());
            }
        }
    }

    void AdvanceExchanges()
    {
        int count = 0;
        curl_multi_perform(multi, &count);
        // Finished exchanges stay listed until DropFinished, so the handle that a message names
        // still has its owner here.
        while (const CURLMsg* message = curl_multi_info_read(multi, &count))
            HttpExchange::Of(message->easy_handle).Finish(message->data.result);
    }

    void DropFinished()
    {
        const auto isDone = [](const auto& job) { return job.Carried().IsDone(); };
        exchanges.remove_if(isDone);
        reads.remove_if(isDone);
    }

    void AbortAll()
    {
        for (const std::shared_ptr<Transfer>& transfer : TakeWaiting())
            transfer->Fail(kAborted);
        for (const HttpExchange& exchange : exchanges)
            exchange.Carried().Fail(kAborted);
        for (const FileRead& read : reads)
            read.Carried().Fail(kAborted);
        DropFinished();
    }

    CURLM* multi; // keeps connections open for the next transfer
    std::mutex mutex;
    std::vector<std::shared_ptr<Transfer>> waiting;
    std::list<HttpExchange> exchanges;
    std::list<FileRead> reads;
    std::array<char, 256 << 10> block;
    std::jthread thread;
};

std::unique_ptr<Worker>& RunningWorker()
{
    return Immortal<std::unique_ptr<Worker>>();
}

} // namespace

void TransferThread::Start(std::shared_ptr<Transfer> transfer)
{
    if (!RunningWorker()) {
        RunningWorker() = std::make_unique<Worker>();
        FrameLoop::AtShutdown([] { RunningWorker().reset(); });
    }
    RunningWorker()->Add(std::move(transfer));
}

void TransferThread::Abort(Transfer& transfer)
{
    if (transfer.IsDone())
        return;
    transfer.Fail(kAborted);
    if (RunningWorker())
        RunningWorker()->Wake();
}

} // namespace vandrel
