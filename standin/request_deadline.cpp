/*
 * Holds TLS connections to a time limit for getting a request in: OpenSSL callbacks feed a map
 * that a background thread scans. A handshake start adds the connection as Reading, requestRead
 * moves it to Handling and replied to Idle. The thread puts an idle one back to Reading when bytes
 * arrive, and shuts down the socket of a reading one whose deadline has passed. The map is used
 * only under mutex_, and an entry goes when OpenSSL frees its SSL.
 */
#include "standin/request_deadline.h"

#include <openssl/crypto.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>

#include <string>
#include <vector>

#include "engine/log/log.h"

namespace standin {

namespace {

// OpenSSL calls this while freeing an SSL; ptr is the watcher that begin() stored, or null for a
// connection that was not watched.
void onFree(void* parent, void* ptr, CRYPTO_EX_DATA*, int, long, void*) {
    if (ptr) static_cast<RequestDeadline*>(ptr)->forget(static_cast<const SSL*>(parent));
}

struct Indices {
    int context = -1;
    int connection = -1;
};

// Registered once, on first use. The indices are process-wide, so all watchers share the two slots
// and differ by the pointer stored in them.
const Indices& indices() {
    static const Indices i{SSL_CTX_get_ex_new_index(0, nullptr, nullptr, nullptr, nullptr),
                           SSL_get_ex_new_index(0, nullptr, nullptr, nullptr, onFree)};
    return i;
}

// The callback fires for many events; only a handshake start on the server side counts. The
// watcher is taken from the context because the connection's own slot is not filled until begin().
void onInfo(const SSL* ssl, int where, int) {
    if (!(where & SSL_CB_HANDSHAKE_START) || !SSL_is_server(const_cast<SSL*>(ssl))) return;
    auto* watcher =
        static_cast<RequestDeadline*>(SSL_CTX_get_ex_data(SSL_get_SSL_CTX(ssl), indices().context));
    if (watcher) watcher->begin(ssl);
}

}  // namespace

RequestDeadline::RequestDeadline(std::chrono::milliseconds limit) : limit_(limit) {
    thread_ = std::thread([this] { run(); });
}

RequestDeadline::~RequestDeadline() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void RequestDeadline::watch(SSL_CTX* ctx) {
    SSL_CTX_set_ex_data(ctx, indices().context, this);
    SSL_CTX_set_info_callback(ctx, onInfo);
}

void RequestDeadline::begin(const SSL* ssl) {
    {
        std::lock_guard lock(mutex_);
        // A later handshake message of a known connection (TLS 1.3 sends some) starts nothing.
        if (connections_.count(ssl)) return;
        connections_[ssl] =
            Connection{SSL_get_fd(ssl), State::Reading, std::chrono::steady_clock::now() + limit_};
    }
    // This lets onFree reach forget(). Without it the entry would outlive the SSL, and its fd
    // number could come to mean another connection's socket.
    SSL_set_ex_data(const_cast<SSL*>(ssl), indices().connection, this);
}

void RequestDeadline::forget(const SSL* ssl) {
    std::lock_guard lock(mutex_);
    connections_.erase(ssl);
}

void RequestDeadline::requestRead(const SSL* ssl) {
    std::lock_guard lock(mutex_);
    auto it = connections_.find(ssl);
    // Closed stays until forget(): a worker may still report on a socket already shut down, and
    // another state could have it polled and timed again.
    if (it != connections_.end() && it->second.state != State::Closed) it->second.state = State::Handling;
}

void RequestDeadline::replied(const SSL* ssl) {
    std::lock_guard lock(mutex_);
    auto it = connections_.find(ssl);
    if (it != connections_.end() && it->second.state != State::Closed) it->second.state = State::Idle;
}

void RequestDeadline::run() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        // Deadlines are checked about every 50 ms, so with a limit of 1000 ms a stalled handshake
        // is cut roughly 1000 to 1050 ms after it starts.
        wake_.wait_for(lock, std::chrono::milliseconds(50));
        const auto now = std::chrono::steady_clock::now();
        // A socket is closed only after its SSL is freed, which waits for this lock: every fd
        // here is still the connection's own.
        std::vector<pollfd> idle;
        // Filled in step with idle, so index i means the same connection in both. The pointers
        // stay valid because the lock is held until their last use.
        std::vector<Connection*> idleConnections;
        int closed = 0;
        for (auto& [ssl, c] : connections_) {
            if (c.state == State::Idle) {
                idle.push_back(pollfd{c.fd, POLLIN, 0});
                idleConnections.push_back(&c);
            } else if (c.state == State::Reading && now >= c.deadline) {
                ::shutdown(c.fd, SHUT_RDWR);
                c.state = State::Closed;
                ++closed;
            }
        }
        // The zero time-out keeps poll from blocking while the lock is held. Any event counts, so
        // a hang-up also moves the connection to Reading.
        if (!idle.empty() && ::poll(idle.data(), idle.size(), 0) > 0)
            for (size_t i = 0; i < idle.size(); ++i)
                if (idle[i].revents != 0) {
                    idleConnections[i]->state = State::Reading;
                    idleConnections[i]->deadline = now + limit_;
                }
        if (closed > 0) {
            lock.unlock();
            engine::log::info("stand-in: closed " + std::to_string(closed) +
                              " connection(s) whose request was not in within " +
                              std::to_string(limit_.count()) + " ms");
            lock.lock();
        }
    }
}

}  // namespace standin
