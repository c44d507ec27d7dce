/*
 * Runs a local server over seeded JSON files and lets tests talk to it through an HTTP client or
 * over a bare TLS socket. The fixture writes the seed, starts the server and then builds the
 * client from the server's CA file, so each step relies on the one before. A client call blocks
 * while it polls, then returns a snapshot of the request. The bare connection gathers what the
 * server sends until a read reports the end.
 */
#include "standin_fixture.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace standintest {

void writeFile(const std::string& path, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream out(path, std::ios::binary);
    out << text;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

Client::Client(const std::string& caFile) {
    EXPECT_TRUE(http_.addCaFile(caFile));
}

// Alternates polling with 1 ms sleeps on the calling thread. On timeout the snapshot holds the
// current result and response code, but the text stays empty and the JSON stays null rather than
// discarded.
Exchange Client::send(const std::shared_ptr<engine::net::Request>& request, double seconds) {
    http_.send(request);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!request->isDone() && std::chrono::steady_clock::now() < deadline) {
        http_.poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    Exchange e;
    e.result = request->result();
    e.status = request->responseCode();
    if (request->isDone()) {
        e.text = request->text();
        // The false argument turns parse exceptions off, so an empty or non-JSON reply gives a
        // discarded value instead of throwing out of the test.
        e.json = nlohmann::json::parse(e.text, nullptr, false);
    }
    return e;
}

// The token becomes the whole Authorization value, so a caller whose server expects a scheme
// prefix must include it. An empty token or body is left out altogether.
Exchange Client::get(const std::string& url, const std::string& token, const std::string& body) {
    auto r = std::make_shared<engine::net::Request>("GET", url);
    r->setHeader("Content-Type", "application/json");
    if (!token.empty()) r->setHeader("Authorization", token);
    if (!body.empty()) r->setBody(body);
    return send(r);
}

// The body is set even when empty and is not checked, so malformed JSON can be sent too.
Exchange Client::postJson(const std::string& url, const std::string& body, const std::string& token) {
    auto r = std::make_shared<engine::net::Request>("POST", url);
    r->setHeader("Content-Type", "application/json");
    if (!token.empty()) r->setHeader("Authorization", token);
    r->setBody(body);
    return send(r);
}

// Each early return leaves ssl_ null, which is what ok() reports. Whatever was opened before that
// stays in its member for the destructor to release.
RawTls::RawTls(int port) {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(static_cast<uint16_t>(port));
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (fd_ < 0 || ::connect(fd_, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0) return;
    ctx_ = SSL_CTX_new(TLS_client_method());
    if (!ctx_) return;
    SSL* ssl = SSL_new(ctx_);
    if (!ssl) return;
    SSL_set_fd(ssl, fd_);
    // The handle reaches ssl_ only after a completed handshake, so a failed one must be freed
    // here; the destructor would not know of it.
    if (SSL_connect(ssl) != 1) {
        SSL_free(ssl);
        return;
    }
    ssl_ = ssl;
}

// SSL_set_fd does not hand over ownership of the socket, so freeing the TLS handle leaves the
// descriptor open and it is closed separately.
RawTls::~RawTls() {
    if (ssl_) SSL_free(ssl_);
    if (ctx_) SSL_CTX_free(ctx_);
    if (fd_ >= 0) ::close(fd_);
}

bool RawTls::write(const std::string& bytes) {
    if (!ssl_ || closed_) return false;
    // MSG_NOSIGNAL is not reachable through OpenSSL: a peer that hung up must not end the test.
    ::signal(SIGPIPE, SIG_IGN);
    return SSL_write(ssl_, bytes.data(), static_cast<int>(bytes.size())) == static_cast<int>(bytes.size());
}

// A read result of zero or less counts as closed, whether the peer ended cleanly or the connection
// broke. A connection that never completed its handshake also gives true, so ok() is needed to
// tell the two apart.
bool RawTls::closedWithin(double seconds) {
    if (!ssl_) return true;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!closed_) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        // Bytes OpenSSL has already decrypted no longer make the socket readable, so they are read
        // before waiting. Waits are cut into slices of at most 100 ms: with 250 ms left and no
        // traffic, they last about 100, 100 and 50.
        if (SSL_pending(ssl_) == 0) {
            if (left.count() <= 0) return false;
            pollfd p{fd_, POLLIN, 0};
            if (::poll(&p, 1, static_cast<int>(std::min<long long>(left.count(), 100))) <= 0) continue;
        }
        char buffer[4096];
        const int n = SSL_read(ssl_, buffer, sizeof buffer);
        if (n <= 0)
            closed_ = true;
        else
            received_.append(buffer, static_cast<size_t>(n));
    }
    return true;
}

// The two Physics chapters share a name and differ only in id and bundle, and only "motion" has an
// entry under "bundles". "Chemistry " ends in a space. Tidying these values changes what the tests
// run against.
void writeFixtureSeed(const std::string& dir) {
    writeFile(dir + "/catalog.json", R"({
      "classes": [{"id": 9, "name": "9", "subjects": [
        {"id": 11, "name": "Physics", "chapters": [
          {"id": 111, "name": "Motion", "bundle": "motion"},
          {"id": 112, "name": "Motion", "bundle": "motion_two"}]},
        {"id": 12, "name": "Chemistry ", "chapters": []}]}],
      "bundles": [{"name": "motion", "sceneName": "MotionSeed", "bundlePath": "https://seed.invalid/motion", "encKey": ""}]
    })");
    writeFile(dir + "/people.json", R"({
      "countries": [{"id": 1, "name": "India", "sortName": "IN", "phoneCode": 91}],
      "students": [{"id": 5, "username": "tess", "password": "pw-tess", "name": "Tess", "mobile": "9876500001",
                    "countryCode": "91", "className": "9", "studentId": 501}],
      "parents": [{"id": 50, "username": "pat", "password": "pw-pat", "name": "Pat",
                   "children": [
                     {"id": 601, "studentCode": "C6", "pin": "1234", "studentName": "Sam", "className": "6", "studentClass": 6},
                     {"id": 701, "studentCode": "C7", "pin": "5678", "studentName": "Ria", "className": "7", "studentClass": 1}]}]
    })");
}

// Failure to start throws because gtest's ASSERT macros cannot be used in a constructor.
StandinTest::StandinTest() {
    writeFixtureSeed(dir.path("seed"));
    server = std::make_unique<standin::Server>(options());
    if (!server->start()) throw std::runtime_error("the stand-in did not start");
    client = std::make_unique<Client>(server->caFile());
}

// The client goes first, while the server is still running. The temporary folder is declared
// before both, so it is destroyed last.
StandinTest::~StandinTest() {
    client.reset();
    server->stop();
}

// Reads nothing but dir, so the constructor can call it before the server exists.
standin::Server::Options StandinTest::options() const {
    standin::Server::Options o;
    o.dataDir = dir.path("data");
    o.seedDir = dir.path("seed");
    o.bundlesDir = dir.path("bundles");
    o.passwordIterations = 1000;
    return o;
}

std::string StandinTest::loginToken() {
    Exchange e = client->postJson(url("app/ar_app_login?deviceId=d1&deviceType=x"),
                                  R"({"username":"tess","password":"pw-tess","deviceId":"d1"})");
    EXPECT_EQ(e.json.value("status", 0), 1) << e.text;
    if (e.json.is_discarded() || !e.json.contains("data")) return {};
    return e.json["data"]["registrationPackages"][0].value("accessToken", "");
}

}  // namespace standintest
