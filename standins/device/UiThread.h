// Android's UI thread: runs what is posted to it, in order. It starts with its first work.
#pragma once

#include "engine/base/FrameLoop.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace vandrel::standins {

class UiThread {
public:
    ~UiThread() { Stop(); }

    void Post(std::function<void()> work);

    // Returns when everything that was posted before has run.
    void Drain();

    // Runs what is left and ends the thread. Later work is dropped.
    void Stop();

private:
    struct Task {
        std::function<void()> work;
        OutsideWork pending;
    };

    void Run();

    std::mutex mutex;
    std::condition_variable changed;
    std::deque<Task> tasks; // the first stays until it has run
    bool isStopping = false;
    std::thread thread;
};

} // namespace vandrel::standins
