#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/net/http.h"
#include "engine/testing/temp_dir.h"
#include "standin/server.h"

typedef struct ssl_st SSL;
typedef struct ssl_ctx_st SSL_CTX;

namespace standintest {

using TempDir = engine::testing::TempDir;

void writeFile(const std::string& path, const std::string& text);
std::string readFile(const std::string& path);

struct Exchange {
    engine::net::Result result = engine::net::Result::InProgress;
    long status = 0;
    std::string text;
    nlohmann::json json;  // discarded when the reply is not JSON
};

// The engine's own HTTP client, trusting the stand-in's CA file, driven without a world.
class Client {
  public:
    explicit Client(const std::string& caFile);
    // Polls until the exchange ends or `seconds` pass (the request then still runs).
    Exchange send(const std::shared_ptr<engine::net::Request>& request, double seconds = 10);
    Exchange get(const std::string& url, const std::string& token = "", const std::string& body = "");
    Exchange postJson(const std::string& url, const std::string& body, const std::string& token = "");
    void poll() { http_.poll(); }

    engine::net::Http& http() { return http_; }

  private:
    engine::net::Http http_;
};

// A TLS connection written to byte by byte, as a hostile client would, without the HTTP client's
// help. Trusts any certificate: it tests the server, not the handshake.
class RawTls {
  public:
    // Connects and completes the handshake; `ok()` tells whether both worked.
    explicit RawTls(int port);
    ~RawTls();
    RawTls(const RawTls&) = delete;
    RawTls& operator=(const RawTls&) = delete;

    bool ok() const { return ssl_ != nullptr; }
    bool write(const std::string& bytes);
    // True once the server has closed the connection (what it sent before is kept in `received`).
    // Waits up to `seconds` for that.
    bool closedWithin(double seconds);
    const std::string& received() const { return received_; }

  private:
    int fd_ = -1;
    SSL_CTX* ctx_ = nullptr;
    SSL* ssl_ = nullptr;
    bool closed_ = false;
    std::string received_;
};

// The fixture seed: class "9" (Physics with two chapters, Chemistry with none), one grade 9
// student "tess" / "pw-tess" (student id 501, mobile 91 9876500001), a parent "pat" / "pw-pat"
// with children C6 (PIN 1234, class "6") and C7 (PIN 5678, class "7"), and one country.
void writeFixtureSeed(const std::string& dir);

// A running stand-in over the fixture seed, with a client that trusts it.
class StandinTest : public ::testing::Test {
  protected:
    StandinTest();
    ~StandinTest() override;

    standin::Server::Options options() const;
    std::string url(const std::string& pathAndQuery) const { return server->baseUrl() + pathAndQuery; }
    // Logs "tess" in and returns the access token.
    std::string loginToken();

    TempDir dir;
    std::unique_ptr<standin::Server> server;
    std::unique_ptr<Client> client;
};

}  // namespace standintest
