#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/world.h"
#include "engine/net/request.h"
#include "engine/net/url.h"

namespace engine::net {

// The HTTP client of a world. Transfers run on a network thread of the client's own; each
// beginFrame() completes the ones finished since the last frame, so the timed steps awaiting them
// resume in the same frame, and a long frame never leaves a reply unread. Certificates are always
// verified, against the system's CAs plus any added with addCaFile. Called from the main thread
// only; completions and progress are reported there.
//
// Ownership: whoever needs the network (the app, a test) creates the Http for its world and keeps
// it; it adds itself to the world and registers as that world's client, and its destructor undoes
// both. It must therefore be destroyed before its world. Requests still in flight then end as
// ConnectionError ("request aborted").
class Http : public System {
  public:
    // A client driven by the world's frames.
    explicit Http(World& world);
    // A client without a world (tools): call poll() yourself.
    Http();
    ~Http() override;
    Http(const Http&) = delete;
    Http& operator=(const Http&) = delete;

    // The world's client; throws std::logic_error when none was created for it.
    static Http& of(World& world);
    static bool exists(const World& world);

    // Trusts the certificates of a PEM file in addition to the system's (the stand-in's own CA).
    // Returns false, and changes nothing, when the file holds no certificate.
    bool addCaFile(const std::string& path);
    bool setCaFile(const std::string& path) { return addCaFile(path); }

    // Starts the exchange; a request already sent is refused with an error line.
    void send(const std::shared_ptr<Request>& request);
    std::shared_ptr<Request> get(std::string url);
    // Only the headers set are sent: no Content-Type unless `contentType` names one.
    std::shared_ptr<Request> post(std::string url, std::string_view body, std::string contentType = "");
    std::shared_ptr<Request> post(std::string url, std::vector<uint8_t> body, std::string contentType = "");
    // Fields in order, as an application/x-www-form-urlencoded body.
    std::shared_ptr<Request> postForm(std::string url, const Fields& fields);
    std::shared_ptr<Request> getWithBody(std::string url, std::string_view body);

    // Completes the transfers finished since the last call and reports progress; never blocks.
    void poll();
    size_t inFlight() const;

    void beginFrame() override { poll(); }

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    World* world_ = nullptr;
};

}  // namespace engine::net
