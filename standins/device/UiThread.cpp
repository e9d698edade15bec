/*
 * Runs posted work one piece at a time on a thread that the first Post starts. Post, Drain, Stop
 * and Run share the queue and the stop flag under one mutex, and one condition signals every
 * change.
 */
#include "standins/device/UiThread.h"

#include "engine/base/Log.h"

namespace vandrel::standins {

void UiThread::Post(std::function<void()> work)
{
    const std::scoped_lock lock(mutex);
    if (isStopping)
        return;
    tasks.push_back({std::move(work)});
    if (!thread.joinable())
        thread = std::thread(&UiThread::Run, this);
    changed.notify_all();
}

void UiThread::Drain()
{
    std::unique_lock lock(mutex);
    changed.wait(lock, [&] { return tasks.empty(); });
}

void UiThread::Stop()
{
    std::unique_lock lock(mutex);
    isStopping = true;
    changed.notify_all();
    // Run needs the mutex to finish, so joining while holding it would deadlock.
    lock.unlock();
    if (thread.joinable())
        thread.join();
}

void UiThread::Run()
{
    std::unique_lock lock(mutex);
    for (;;) {
        changed.wait(lock, [&] { return isStopping || !tasks.empty(); });
        if (tasks.empty())
            return;
        const std::function<void()> work = std::move(tasks.front().work);
        lock.unlock();
        Guarded(work);
        // The task is removed only now, so Drain cannot return while it is still running.
        lock.lock();
        tasks.pop_front();
        changed.notify_all();
    }
}

} // namespace vandrel::standins
