#pragma once

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

typedef struct ssl_st SSL;
typedef struct ssl_ctx_st SSL_CTX;

namespace standin {

// Closes a connection whose request, TLS handshake, headers and body, does not arrive within a
// limit of its first byte. The library's read time-out only bounds the wait for each next byte, so
// a client sending one byte at a time kept a worker for as long as it liked; enough of them took
// every worker. The limit runs from the handshake's start and, on a kept-alive connection, from
// the first byte of the next request; it never covers a reply being written or a held request.
class RequestDeadline {
  public:
    explicit RequestDeadline(std::chrono::milliseconds limit);
    ~RequestDeadline();
    RequestDeadline(const RequestDeadline&) = delete;
    RequestDeadline& operator=(const RequestDeadline&) = delete;

    // Watches every connection made with `ctx` from now on; the watcher must outlive them.
    void watch(SSL_CTX* ctx);
    // The request on `ssl` is in: no limit until the next one begins.
    void requestRead(const SSL* ssl);
    // Its reply is being written: the next byte that comes starts the limit again.
    void replied(const SSL* ssl);
    // From the TLS callbacks: a handshake begins, a connection's state is freed.
    void begin(const SSL* ssl);
    void forget(const SSL* ssl);

  private:
    enum class State { Reading, Handling, Idle, Closed };
    struct Connection {
        int fd = -1;
        State state = State::Reading;
        std::chrono::steady_clock::time_point deadline;
    };

    void run();

    const std::chrono::milliseconds limit_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::map<const SSL*, Connection> connections_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace standin
