/*
 * Two loopback servers for network tests run here, each on its own thread: an HTTPS one with fixed
 * routes, and a plain socket one that stores the raw request text. The system picks their ports,
 * and url builds addresses from them. Server threads append what they receive to a vector under a
 * mutex, and tests get a copy taken under the same lock. On destruction the loop is told to end
 * before the thread is joined.
 */
#include "test_servers.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <stb/stb_image_write.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <stdexcept>

#include "engine/net/self_signed.h"

namespace nettest {

namespace {

// tolower is undefined for negative values other than EOF, and char may be signed, so each byte
// passes through unsigned char.
std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string makePng() {
    const unsigned char pixels[] = {255, 0, 0, 255, 0, 0, 255, 128};
    std::string out;
    // The writer takes a plain function pointer, so the lambda captures nothing and gets the
    // output string through ctx. It appends, so output split over several calls still joins up.
    // The stride is 2 pixels of 4 bytes, 8 in all.
    stbi_write_png_to_func(
        [](void* ctx, void* data, int size) {
            static_cast<std::string*>(ctx)->append(static_cast<const char*>(data), static_cast<size_t>(size));
        },
        &out, 2, 1, 4, pixels, 2 * 4);
    return out;
}

}  // namespace

// dir_ is declared before cert_ and key_, so the folder object exists when the paths are built.
// Both files must be written before SSLServer is constructed, because it loads them there.
TlsServer::TlsServer() : cert_(dir_.path("cert.pem")), key_(dir_.path("key.pem")) {
    if (!engine::net::makeSelfSignedCertificate(cert_, key_, "127.0.0.1"))
        throw std::runtime_error("cannot make the test certificate");
    server_ = std::make_unique<httplib::SSLServer>(cert_.c_str(), key_.c_str());
    if (!server_->is_valid()) throw std::runtime_error("the test server rejected its certificate");

    auto echo = [this](const httplib::Request& req, httplib::Response& res) {
        Seen s{req.method, req.path, req.body, {}, {}};
        // Header names are case-insensitive in HTTP; lower-casing lets tests look them up by one
        // spelling, and the multimap keeps repeated headers.
        for (const auto& [k, v] : req.headers) s.headers.emplace(lower(k), v);
        for (const auto& [k, v] : req.params) s.params.emplace(k, v);
        record(std::move(s));
        res.set_content("echo", "text/plain");
    };
    server_->Get("/echo", echo);
    server_->Post("/echo", echo);
    server_->Put("/echo", echo);
    server_->Delete("/echo", echo);
    // Keeps the request, then hangs up before any reply, as a server that failed after storing it.
    server_->Post("/drop", [this](const httplib::Request& req, httplib::Response&) {
        record(Seen{req.method, req.path, req.body, {}, {}});
        // Shutting down the socket beneath TLS stops any reply from reaching the client. The
        // request is recorded first, so it is stored by the time the client sees the failure. The
        // descriptor is not closed here, since httplib still owns it.
        if (req.ssl) ::shutdown(SSL_get_fd(const_cast<SSL*>(req.ssl)), SHUT_RDWR);
    });
    server_->Get(R"(/status/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
        res.status = std::stoi(req.matches[1]);
        if (res.status == 204) return;  // a reply that has no body by definition
        res.set_content("status " + std::string(req.matches[1]), "text/plain");
    });
    server_->Get(R"(/slow/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
        std::this_thread::sleep_for(std::chrono::milliseconds(std::stoi(req.matches[1])));
        res.set_content("slow " + std::string(req.matches[1]), "text/plain");
    });
    server_->Get("/halves", [](const httplib::Request&, httplib::Response& res) {
        constexpr size_t kHalf = 256 * 1024;
        // The full length, 524288 bytes, is announced up front. Each call writes one half, so the
        // offsets are 0 and then 262144, where the pause comes.
        res.set_content_provider(2 * kHalf, "application/octet-stream",
                                 [](size_t offset, size_t, httplib::DataSink& sink) {
                                     if (offset == kHalf)
                                         std::this_thread::sleep_for(std::chrono::milliseconds(400));
                                     std::string half(kHalf, offset == 0 ? 'a' : 'b');
                                     return sink.write(half.data(), half.size());
                                 });
    });
    server_->Get("/png", [png = makePng()](const httplib::Request&, httplib::Response& res) {
        res.set_content(png, "image/png");
    });

    // Binding happens before the thread starts, so port_ is settled before url can be called or
    // the listening thread runs.
    port_ = server_->bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("the test server cannot bind");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // Waits for the accept loop, so a test can connect at once and the destructor's stop meets a
    // running server.
    while (!server_->is_running()) {
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error("the test server did not start");
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

TlsServer::~TlsServer() {
    // stop makes listen_after_bind return; without it the join would wait forever.
    server_->stop();
    if (thread_.joinable()) thread_.join();
}

std::string TlsServer::url(const std::string& path) const {
    return "https://127.0.0.1:" + std::to_string(port_) + path;
}

void TlsServer::record(Seen s) {
    std::lock_guard lock(mutex_);
    seen_.push_back(std::move(s));
}

std::vector<Seen> TlsServer::seen() const {
    std::lock_guard lock(mutex_);
    return seen_;
}

RawServer::RawServer() {
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    // The port in addr is 0, which asks the system for a free one. The checks run left to right,
    // so getsockname reads the chosen port only after bind and listen succeed.
    if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        ::listen(listener_, 8) != 0 ||
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len) != 0)
        throw std::runtime_error("the raw test server cannot listen");
    port_ = ntohs(addr.sin_port);
    thread_ = std::thread([this] { serve(); });
}

RawServer::~RawServer() {
    // An idle serve loop sees the flag within its 20 ms poll. The listener is closed only after
    // the join, so the thread cannot poll a descriptor that has been closed or reused.
    stopping_ = true;
    if (thread_.joinable()) thread_.join();
    ::close(listener_);
}

std::string RawServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::vector<std::string> RawServer::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

void RawServer::serve() {
    while (!stopping_) {
        pollfd p{listener_, POLLIN, 0};
        if (::poll(&p, 1, 20) <= 0) continue;
        int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) continue;
        std::string raw;
        char buf[4096];
        // Reads the head, then as many body bytes as Content-Length announces.
        size_t want = std::string::npos;
        while (want == std::string::npos || raw.size() < want) {
            pollfd c{fd, POLLIN, 0};
            // A client silent for 2 seconds ends the read; whatever arrived is still recorded and
            // answered.
            if (::poll(&c, 1, 2000) <= 0) break;
            ssize_t n = ::recv(fd, buf, sizeof buf, 0);
            if (n <= 0) break;
            raw.append(buf, static_cast<size_t>(n));
            size_t end = raw.find("\r\n\r\n");
            if (want == std::string::npos && end != std::string::npos) {
                size_t length = 0;
                std::string head = lower(raw.substr(0, end));
                // The leading CRLF keeps names such as x-content-length from matching, and the
                // whole pattern is 17 characters. Without the header the length stays 0. With the
                // blank line at 60 and a length of 5, want is 60 + 4 + 5 = 69.
                if (size_t at = head.find("\r\ncontent-length:"); at != std::string::npos)
                    length = std::stoul(head.substr(at + 17));
                want = end + 4 + length;
            }
        }
        {
            // Stored before the reply goes out, so a client that has its answer will find its
            // request in requests().
            std::lock_guard lock(mutex_);
            requests_.push_back(raw);
        }
        const char reply[] = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok";
        (void)::send(fd, reply, sizeof reply - 1, MSG_NOSIGNAL);
        ::close(fd);
    }
}

int closedPort() {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    ::close(fd);  // bound but never listening: connections to it are refused
    return ntohs(addr.sin_port);
}

std::vector<std::string> headerLines(const std::string& raw) {
    std::vector<std::string> lines;
    // With no blank line, find gives npos and min clamps it to the size, so the whole text is
    // split. For "GET / HTTP/1.1\r\nA: b\r\n\r\n" end is 20, and the lines start at 0 and 16.
    size_t end = std::min(raw.find("\r\n\r\n"), raw.size());
    size_t at = 0;
    while (at < end) {
        size_t next = std::min(raw.find("\r\n", at), end);
        lines.push_back(raw.substr(at, next - at));
        at = next + 2;
    }
    return lines;
}

std::string bodyOf(const std::string& raw) {
    size_t end = raw.find("\r\n\r\n");
    return end == std::string::npos ? std::string() : raw.substr(end + 4);
}

}  // namespace nettest
