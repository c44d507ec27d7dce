#pragma once

#include <httplib.h>

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace standin {

// The server's connection workers. Each connection holds its worker for as long as it stays open,
// idle or not; with a fixed number of threads a few idle clients keep every request waiting. This
// pool adds a thread whenever a connection finds none free, up to `maxThreads`; beyond that,
// connections wait their turn. Threads stay until shutdown.
class WorkerPool : public httplib::TaskQueue {
  public:
    explicit WorkerPool(size_t maxThreads);
    ~WorkerPool() override;
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    void enqueue(std::function<void()> job) override;
    // Runs what is queued, then joins every thread.
    void shutdown() override;

    size_t threadCount() const;

  private:
    void work();

    const size_t maxThreads_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    std::vector<std::thread> threads_;
    size_t idle_ = 0;
    bool shutdown_ = false;
};

}  // namespace standin
