#pragma once

#include <atomic>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/testing/temp_dir.h"

namespace httplib {
class SSLServer;
}

namespace nettest {

using TempDir = engine::testing::TempDir;

struct Seen {
    std::string method;
    std::string path;
    std::string body;
    std::multimap<std::string, std::string> headers;  // names lower-cased
    std::multimap<std::string, std::string> params;   // query and form fields, decoded
};

// HTTPS on 127.0.0.1 with a certificate of its own. Routes:
//   /echo (any method)  "echo", records the request
//   POST /drop          records the request and closes the connection without a reply
//   /status/N           status N, body "status N"
//   /slow/MS            "slow MS" after MS milliseconds
//   /halves             512 KiB: the second half 0.4 s after the first
//   /png                a 2x1 PNG: red, then half-transparent blue
class TlsServer {
  public:
    TlsServer();
    ~TlsServer();
    TlsServer(const TlsServer&) = delete;
    TlsServer& operator=(const TlsServer&) = delete;

    std::string url(const std::string& path) const;
    const std::string& certPath() const { return cert_; }
    std::vector<Seen> seen() const;
    int port() const { return port_; }

  private:
    void record(Seen s);

    TempDir dir_;
    std::string cert_;
    std::string key_;
    std::unique_ptr<httplib::SSLServer> server_;
    std::thread thread_;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::vector<Seen> seen_;
};

// Plain HTTP that keeps each request exactly as it came off the wire (request line, header lines,
// body) and answers "ok" with "Connection: close".
class RawServer {
  public:
    RawServer();
    ~RawServer();
    RawServer(const RawServer&) = delete;
    RawServer& operator=(const RawServer&) = delete;

    std::string url(const std::string& path) const;
    std::vector<std::string> requests() const;

  private:
    void serve();

    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::thread thread_;
    mutable std::mutex mutex_;
    std::vector<std::string> requests_;
};

// A loopback port that nothing listens on.
int closedPort();

// The lines of a raw request up to the blank line, without their CRLF.
std::vector<std::string> headerLines(const std::string& raw);
std::string bodyOf(const std::string& raw);

}  // namespace nettest
