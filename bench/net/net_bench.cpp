// The per-frame cost of polling the HTTP client while requests wait on a slow server, next to a
// bare curl multi poll over the same number of transfers: the frame pays for curl's own walk, and
// for little else.

#include <benchmark/benchmark.h>
#include <curl/curl.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "bench/common/ratio_reporter.h"
#include "engine/net/http.h"

namespace {

// Both in-flight benchmarks start this many requests and allArrived() waits for the same number,
// so their figures compare equal loads.
constexpr int kInFlight = 8;

// Plain HTTP on loopback; /hold answers only once released, so requests stay in flight.
class HoldingServer {
  public:
    HoldingServer() {
        // Each held request blocks a pool thread inside the handler, so the pool must not be
        // smaller than kInFlight: 8 requests hold 8 of the 10 threads. With fewer than 8 threads
        // allArrived() could not turn true before the release.
        server_.new_task_queue = [] { return new httplib::ThreadPool(kInFlight + 2); };
        server_.Get("/hold", [this](const httplib::Request&, httplib::Response& res) {
            ++arrived_;
            std::unique_lock lock(mutex_);
            released_.wait(lock, [this] { return release_; });
            res.set_content("done", "text/plain");
        });
        // Binding before the thread starts gives port_ its value before url() can be asked for.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Handlers still waiting must be let go first, or the pool threads could not finish and join()
    // would hang.
    ~HoldingServer() {
        release();
        server_.stop();
        thread_.join();
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/hold"; }
    bool allArrived() const { return arrived_ >= kInFlight; }
    void release() {
        {
            // Setting the flag under the mutex keeps a handler from missing the notification
            // between its check and its wait. The flag stays true, so later requests are answered
            // at once.
            std::lock_guard lock(mutex_);
            release_ = true;
        }
        released_.notify_all();
    }

  private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::atomic<int> arrived_{0};
    std::mutex mutex_;
    std::condition_variable released_;
    bool release_ = false;
};

// Gives up after 10 seconds without a word, so the caller has to check allArrived() itself.
template <class Poll>
void waitArrival(const HoldingServer& server, Poll poll) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!server.allArrived() && std::chrono::steady_clock::now() < deadline) {
        poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void BM_HttpPollIdle(benchmark::State& state) {
    engine::net::Http http;
    for (auto _ : state) http.poll();
}

void BM_HttpPollInFlight(benchmark::State& state) {
    HoldingServer server;
    engine::net::Http http;
    std::vector<std::shared_ptr<engine::net::Request>> requests;
    for (int i = 0; i < kInFlight; ++i) requests.push_back(http.get(server.url()));
    waitArrival(server, [&] { http.poll(); });
    // After SkipWithError the timed loop runs no iterations, but the release and the drain still
    // follow.
    if (!server.allArrived()) state.SkipWithError("the requests did not reach the server");
    for (auto _ : state) http.poll();
    server.release();
    while (http.inFlight() > 0) http.poll();
}

size_t discard(char*, size_t size, size_t count, void*) {
    return size * count;
}

void BM_BareMultiPoll(benchmark::State& state) {
    HoldingServer server;
    curl_global_init(CURL_GLOBAL_DEFAULT);
    CURLM* multi = curl_multi_init();
    std::vector<CURL*> easies;
    for (int i = 0; i < kInFlight; ++i) {
        CURL* e = curl_easy_init();
        // curl copies the URL, so the temporary string may end with this statement.
        curl_easy_setopt(e, CURLOPT_URL, server.url().c_str());
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &discard);
        curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
        curl_multi_add_handle(multi, e);
        easies.push_back(e);
    }
    // One frame's worth of bare curl work: advance the transfers, then empty the message queue.
    // The returned count of running transfers tells the drain after the timing when to stop.
    auto poll = [&] {
        int running = 0, left = 0;
        curl_multi_perform(multi, &running);
        while (CURLMsg* msg = curl_multi_info_read(multi, &left)) benchmark::DoNotOptimize(msg);
        return running;
    };
    waitArrival(server, poll);
    if (!server.allArrived()) state.SkipWithError("the requests did not reach the server");
    for (auto _ : state) poll();
    server.release();
    while (poll() > 0) {
    }
    // Each easy handle has to leave the multi handle before it is cleaned up, and the multi handle
    // goes last.
    for (CURL* e : easies) {
        curl_multi_remove_handle(multi, e);
        curl_easy_cleanup(e);
    }
    curl_multi_cleanup(multi);
}

}  // namespace

BENCHMARK(BM_HttpPollIdle);
BENCHMARK(BM_BareMultiPoll);
BENCHMARK(BM_HttpPollInFlight);

int main(int argc, char** argv) {
    return bench::runWithRatios(argc, argv, {{"BM_HttpPollInFlight", "BM_BareMultiPoll", 1.5, true}});
}
