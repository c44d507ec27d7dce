#include "standin/server.h"

#include <httplib.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/log/log.h"
#include "engine/net/self_signed.h"
#include "standin/replies.h"
#include "standin/request_deadline.h"
#include "standin/seed.h"
#include "standin/service.h"
#include "standin/store.h"
#include "standin/worker_pool.h"

#ifndef STANDIN_DEFAULT_APP_KEY
#error "the build defines STANDIN_DEFAULT_APP_KEY"
#endif

namespace standin {

const char* defaultAppKey() {
    return STANDIN_DEFAULT_APP_KEY;
}

namespace {

constexpr const char* kProbeHeader = "X-Standin-Probe";
constexpr int kListenBacklog = 1024;
// How long a connection may keep its next words to itself, its TLS handshake and request included.
// The app's client moves a transfer on only when a frame polls it, so a long frame on a busy
// machine leaves an open connection silent for seconds; the library's 5 s hung up on it and the app
// met a reset connection. Real servers give a minute.
constexpr time_t kClientWordsSeconds = 60;

// cpp-httplib 0.11 reads no body for GET, but the app's history request carries one. The header
// lines are read byte by byte, so the body is still waiting in the TLS stream: read it here, which
// also keeps a reused connection in step.
std::string readGetBody(const httplib::Request& req) {
    if (!req.ssl || !req.has_header("Content-Length")) return {};
    size_t want = 0;
    try {
        want = std::stoul(req.get_header_value("Content-Length"));
    } catch (...) {
        return {};
    }
    SSL* ssl = const_cast<SSL*>(req.ssl);
    std::string body;
    char buffer[4096];
    while (body.size() < want) {
        if (SSL_pending(ssl) == 0) {
            pollfd p{SSL_get_fd(ssl), POLLIN, 0};
            if (::poll(&p, 1, 5000) <= 0) break;
        }
        int n = SSL_read(ssl, buffer, static_cast<int>(std::min(sizeof buffer, want - body.size())));
        if (n <= 0) break;
        body.append(buffer, static_cast<size_t>(n));
    }
    return body;
}

// The status that refuses a request's body before a byte of it is read, or 0 to take it. The
// library would read a body of any length into memory, and one without a length until the peer
// stops sending.
int bodyRefusal(const httplib::Request& req, size_t maxBytes) {
    if (req.has_header("Transfer-Encoding")) return 411;
    if (!req.has_header("Content-Length")) {
        const bool expectsBody = req.method == "POST" || req.method == "PUT" || req.method == "PATCH" ||
                                 req.method == "DELETE" || req.method == "PRI";
        return expectsBody ? 411 : 0;
    }
    const std::string length = req.get_header_value("Content-Length");
    if (length.empty() || length.size() > 18 || length.find_first_not_of("0123456789") != std::string::npos)
        return 413;
    return std::stoull(length) > maxBytes ? 413 : 0;
}

// Ends the exchange with no reply at all, as a server that went away would.
void dropConnection(const httplib::Request& req) {
    if (req.ssl) ::shutdown(SSL_get_fd(const_cast<SSL*>(req.ssl)), SHUT_RDWR);
}

// httplib keeps the peer's address among the headers; those are not what the client sent.
bool isInternalHeader(const std::string& name) {
    return name == "REMOTE_ADDR" || name == "REMOTE_PORT" || name == "LOCAL_ADDR" || name == "LOCAL_PORT";
}

}  // namespace

struct Server::Impl {
    Options options;
    Store store;
    std::unique_ptr<Service> service;
    std::unique_ptr<RequestDeadline> deadline;
    std::unique_ptr<httplib::SSLServer> http;
    std::thread thread;
    int port = 0;
    std::string certPath;
    std::string keyPath;

    mutable std::mutex recordMutex;
    std::vector<RecordedRequest> recorded;

    mutable std::mutex faultMutex;
    std::condition_variable faultCv;
    std::map<Route, Fault> faults;
    int held = 0;
    std::uint64_t releases = 0;
    bool stopping = false;

    bool running() const { return http != nullptr; }
    bool prepareFiles();
    void dispatch(const httplib::Request& req, httplib::Response& res);
    std::optional<Fault> takeFault(Route route);
    // False when the server stops while waiting.
    bool hold();
    bool pause(int ms);
    bool waitUntilAnswering();
};

bool Server::Impl::prepareFiles() {
    namespace fs = std::filesystem;
    if (options.dataDir.empty()) {
        engine::log::error("stand-in: no data folder given");
        return false;
    }
    std::error_code ec;
    fs::create_directories(options.dataDir, ec);
    if (!fs::is_directory(options.dataDir)) {
        engine::log::error("stand-in: cannot make the data folder " + options.dataDir);
        return false;
    }
    certPath = (fs::path(options.dataDir) / "cert.pem").string();
    keyPath = (fs::path(options.dataDir) / "key.pem").string();
    if (!(fs::exists(certPath) && fs::exists(keyPath)) &&
        !engine::net::makeSelfSignedCertificate(certPath, keyPath, options.host)) {
        engine::log::error("stand-in: cannot make its certificate in " + options.dataDir);
        return false;
    }
    return true;
}

std::optional<Fault> Server::Impl::takeFault(Route route) {
    std::lock_guard lock(faultMutex);
    auto it = faults.find(route);
    if (it == faults.end()) return std::nullopt;
    Fault fault = it->second;
    if (it->second.times > 0 && --it->second.times == 0) faults.erase(it);
    return fault;
}

bool Server::Impl::hold() {
    std::unique_lock lock(faultMutex);
    const std::uint64_t ticket = releases;
    ++held;
    faultCv.wait(lock, [&] { return stopping || releases != ticket; });
    --held;
    return !stopping;
}

bool Server::Impl::pause(int ms) {
    std::unique_lock lock(faultMutex);
    faultCv.wait_for(lock, std::chrono::milliseconds(ms), [&] { return stopping; });
    return !stopping;
}

void Server::Impl::dispatch(const httplib::Request& req, httplib::Response& res) {
    Call call;
    call.method = req.method;
    const size_t q = req.target.find('?');
    call.path = percentDecode(std::string_view(req.target).substr(0, q), false);
    if (q != std::string::npos) call.query = parseQuery(std::string_view(req.target).substr(q + 1));
    for (const auto& [name, value] : req.headers)
        if (!isInternalHeader(name)) call.headers.emplace_back(name, value);
    call.body = req.method == "GET" && req.body.empty() ? readGetBody(req) : req.body;
    deadline->requestRead(req.ssl);
    call.remoteAddr = req.remote_addr;
    call.match = matchRoute(call.method, call.path);

    if (req.has_header(kProbeHeader)) {
        res.set_content("ready", "text/plain");
        return;
    }
    {
        std::lock_guard lock(recordMutex);
        recorded.push_back(
            RecordedRequest{call.match.route, call.method, call.path, call.query, call.headers, call.body});
    }

    if (auto fault = takeFault(call.match.route)) {
        switch (fault->kind) {
            case FaultKind::NoAnswer:
                if (!hold()) {
                    dropConnection(req);
                    return;
                }
                break;
            case FaultKind::Delay:
                if (!pause(fault->delayMs)) {
                    dropConnection(req);
                    return;
                }
                break;
            case FaultKind::Http500:
                res.status = 500;
                res.set_content("Internal Server Error", "text/plain");
                return;
            case FaultKind::NotJson:
                res.set_content("<html><body><h1>Service temporarily unavailable</h1></body></html>",
                                "text/html");
                return;
            case FaultKind::SessionEnded: {
                Reply r = jsonReply(sessionEnded());
                res.set_content(r.body, r.contentType);
                return;
            }
            case FaultKind::WrongKey:
                call.wrongKey = true;
                break;
            case FaultKind::TruncatedBundle:
                call.truncateBundle = true;
                break;
        }
    }

    Reply reply;
    try {
        reply = service->handle(call);
    } catch (const std::exception& e) {
        engine::log::error("stand-in " + std::string(routeName(call.match.route)) + ": " + e.what());
        reply = Reply{500, "Internal Server Error", "text/plain"};
    }
    res.status = reply.status;
    res.set_content(reply.body, reply.contentType);
}

bool Server::Impl::waitUntilAnswering() {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
        httplib::SSLClient client(options.host, port);
        client.set_ca_cert_path(certPath.c_str());
        client.enable_server_certificate_verification(true);
        client.set_connection_timeout(1, 0);
        client.set_read_timeout(2, 0);
        auto r = client.Get("/", httplib::Headers{{kProbeHeader, "1"}});
        if (r && r->status == 200) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

Server::Server(Options options) : impl_(std::make_unique<Impl>()) {
    impl_->options = std::move(options);
}

Server::~Server() {
    stop();
}

bool Server::start() {
    Impl& m = *impl_;
    if (m.running()) return true;
    if (!m.prepareFiles()) return false;

    try {
        m.store.open((std::filesystem::path(m.options.dataDir) / "standin.sqlite").string());
        if (!m.options.seedDir.empty()) {
            std::string error;
            if (!seedStore(m.store, m.options.seedDir, SeedOptions{m.options.passwordIterations}, error)) {
                engine::log::error("stand-in seed: " + error);
                m.store.close();
                return false;
            }
        }
    } catch (const std::exception& e) {
        engine::log::error(std::string("stand-in store: ") + e.what());
        m.store.close();
        return false;
    }

    auto http = std::make_unique<httplib::SSLServer>(m.certPath.c_str(), m.keyPath.c_str());
    if (!http->is_valid()) {
        engine::log::error("stand-in: the server does not take its certificate " + m.certPath);
        m.store.close();
        return false;
    }
    const auto workers = static_cast<size_t>(std::max(1, m.options.maxConnections));
    http->new_task_queue = [workers] { return new WorkerPool(workers); };
    m.deadline = std::make_unique<RequestDeadline>(std::chrono::milliseconds(m.options.requestDeadlineMs));
    m.deadline->watch(http->ssl_context());
    const auto maxBody = static_cast<size_t>(std::max(0, m.options.maxBodyBytes));
    http->set_payload_max_length(maxBody);
    http->set_pre_routing_handler([maxBody](const httplib::Request& req, httplib::Response& res) {
        const int refusal = bodyRefusal(req, maxBody);
        if (refusal == 0) return httplib::Server::HandlerResponse::Unhandled;
        res.status = refusal;
        res.set_header("Connection", "close");
        res.set_content(refusal == 413 ? "Payload Too Large" : "Length Required", "text/plain");
        return httplib::Server::HandlerResponse::Handled;
    });
    // The body of a refused request stays unread, and would be taken for the next request: the
    // connection ends once the refusal is written (the library logs a reply after writing it).
    http->set_logger([](const httplib::Request& req, const httplib::Response& res) {
        if ((res.status == 411 || res.status == 413) && req.ssl)
            ::shutdown(SSL_get_fd(const_cast<SSL*>(req.ssl)), SHUT_RDWR);
    });
    // Idle kept-alive connections otherwise delay stop() by their whole time-out.
    http->set_keep_alive_timeout(1);
    http->set_read_timeout(kClientWordsSeconds);
    // Replies go out as header and body writes; without this each waits for a delayed ACK.
    http->set_tcp_nodelay(true);
    auto handler = [&m](const httplib::Request& req, httplib::Response& res) {
        m.dispatch(req, res);
        m.deadline->replied(req.ssl);
    };
    // The library listens with a backlog of 5: a crowd connecting at once would wait on retried
    // connects. Its listening socket is told a longer one once bound.
    auto listening = std::make_shared<int>(-1);
    http->set_socket_options([listening](int fd) {
        int yes = 1;
        ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        *listening = fd;
    });
    http->Get(".*", handler);
    http->Post(".*", handler);
    http->Put(".*", handler);
    http->Patch(".*", handler);
    http->Delete(".*", handler);

    m.port = m.options.port > 0 ? (http->bind_to_port(m.options.host, m.options.port) ? m.options.port : -1)
                                : http->bind_to_any_port(m.options.host);
    if (m.port > 0 && ::listen(*listening, kListenBacklog) != 0)
        engine::log::warning("stand-in: the connection backlog stays short");
    if (m.port <= 0) {
        engine::log::error("stand-in: cannot listen on " + m.options.host + ":" +
                           std::to_string(m.options.port));
        m.store.close();
        m.deadline.reset();
        m.port = 0;
        return false;
    }

    ServiceSettings settings;
    settings.appKey = m.options.appKey;
    settings.bundlesDir = m.options.bundlesDir;
    if (!m.options.seedDir.empty()) settings.picturesDir = m.options.seedDir + "/pictures";
    settings.baseUrl = "https://" + m.options.host + ":" + std::to_string(m.port) + "/";
    settings.tokenLifetimeSeconds = m.options.tokenLifetimeSeconds;
    settings.otpLifetimeSeconds = m.options.otpLifetimeSeconds;
    settings.passwordIterations = m.options.passwordIterations;
    settings.pinLockSeconds = m.options.pinLockSeconds;
    m.service = std::make_unique<Service>(m.store, settings);
    {
        std::lock_guard lock(m.faultMutex);
        m.stopping = false;
    }

    m.http = std::move(http);
    m.thread = std::thread([&m] { m.http->listen_after_bind(); });
    // Without the round trip, still wait for the listener to run: a stop() before it does would
    // not reach it, and joining it would hang.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!m.http->is_running() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    if (!m.http->is_running() || (m.options.confirmAnswer && !m.waitUntilAnswering())) {
        engine::log::error("stand-in: no answer on " + baseUrl());
        stop();
        return false;
    }
    engine::log::info("stand-in listening on " + baseUrl());
    return true;
}

void Server::stop() {
    Impl& m = *impl_;
    if (!m.running()) return;
    {
        std::lock_guard lock(m.faultMutex);
        m.stopping = true;
    }
    m.faultCv.notify_all();
    m.http->stop();
    if (m.thread.joinable()) m.thread.join();
    m.http.reset();
    // Every connection's TLS state is gone by now.
    m.deadline.reset();
    m.service.reset();
    m.store.close();
}

bool Server::isRunning() const {
    return impl_->running();
}

int Server::port() const {
    return impl_->port;
}

std::string Server::baseUrl() const {
    return "https://" + impl_->options.host + ":" + std::to_string(impl_->port) + "/";
}

std::string Server::caFile() const {
    return impl_->certPath;
}

std::vector<RecordedRequest> Server::requests() const {
    std::lock_guard lock(impl_->recordMutex);
    return impl_->recorded;
}

std::vector<RecordedRequest> Server::requestsTo(Route route) const {
    std::lock_guard lock(impl_->recordMutex);
    std::vector<RecordedRequest> out;
    for (const auto& r : impl_->recorded)
        if (r.route == route) out.push_back(r);
    return out;
}

void Server::clearRequests() {
    std::lock_guard lock(impl_->recordMutex);
    impl_->recorded.clear();
}

void Server::setFault(Route route, Fault fault) {
    std::lock_guard lock(impl_->faultMutex);
    if (fault.times == 0) {
        impl_->faults.erase(route);
        return;
    }
    impl_->faults[route] = fault;
}

void Server::clearFault(Route route) {
    std::lock_guard lock(impl_->faultMutex);
    impl_->faults.erase(route);
}

void Server::clearFaults() {
    std::lock_guard lock(impl_->faultMutex);
    impl_->faults.clear();
}

void Server::releaseHeld() {
    {
        std::lock_guard lock(impl_->faultMutex);
        ++impl_->releases;
    }
    impl_->faultCv.notify_all();
}

int Server::heldCount() const {
    std::lock_guard lock(impl_->faultMutex);
    return impl_->held;
}

std::optional<std::string> Server::lastOtp(const std::string& target) const {
    if (!impl_->running()) return std::nullopt;
    return impl_->store.latestOtp(target);
}

void Server::expireTokens() {
    if (impl_->running()) impl_->store.expireTokens();
}

std::map<std::string, std::int64_t> Server::tableCounts() const {
    if (!impl_->running()) return {};
    return impl_->store.tableCounts();
}

}  // namespace standin
