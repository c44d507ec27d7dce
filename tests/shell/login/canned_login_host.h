#pragma once

#include <memory>
#include <string>

// A plain-HTTP login host on loopback that answers every login with a reply the test sets: the
// stand-in only sends well-formed replies, and the login screen must also cope with the odd ones.
class CannedLoginHost {
  public:
    CannedLoginHost();
    ~CannedLoginHost();
    CannedLoginHost(const CannedLoginHost&) = delete;
    CannedLoginHost& operator=(const CannedLoginHost&) = delete;

    bool start();
    // "http://127.0.0.1:PORT/"
    std::string baseUrl() const;
    void setLoginReply(std::string json);
    int loginCount() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
