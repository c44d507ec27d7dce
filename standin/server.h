#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "standin/fault.h"
#include "standin/recorded_request.h"
#include "standin/route.h"

namespace standin {

// The app key that the stand-in shares with the app (a setting of the build, Base64 of 16 bytes).
const char* defaultAppKey();

// The login host, results host, public IP lookup and bundle host of the app, as one HTTPS server on
// its own threads. README.md lists the routes and the choices made where the app leaves them open.
class Server {
  public:
    struct Options {
        std::string dataDir;     // database, certificate and key; made when missing
        std::string seedDir;     // *.json seed files, loaded at every start; empty: none
        std::string bundlesDir;  // what orrery-bundle wrote: <name>.bundle and <name>.json
        std::string host = "127.0.0.1";
        int port = 0;  // 0: any free port
        std::string appKey = defaultAppKey();
        int tokenLifetimeSeconds = 24 * 3600;
        int otpLifetimeSeconds = 600;
        int passwordIterations = 0;  // PBKDF2 rounds for new hashes; 0: the crypto default
        // Connections served at once; more wait their turn.
        int maxConnections = 512;
        // A request's handshake, headers and body must be in within this, or its connection is closed.
        int requestDeadlineMs = 10000;
        // Larger request bodies are refused (413) before they are read.
        int maxBodyBytes = 64 * 1024;
        // Five wrong PINs in a row refuse the child's PIN step for this long.
        int pinLockSeconds = 60;
        // start() returns once a request of its own came back; off, once it listens (a request
        // made before it accepts waits in the backlog).
        bool confirmAnswer = true;
    };

    explicit Server(Options options);
    ~Server();
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    // Opens and seeds the store, makes the certificate on the first run, and returns once the
    // server answers (or listens: `confirmAnswer`). False, with an error line, when any of that
    // fails.
    bool start();
    // Drops held requests, waits for the others and closes the store. Safe to call twice.
    void stop();
    bool isRunning() const;

    int port() const;
    // "https://127.0.0.1:PORT/"
    std::string baseUrl() const;
    // The PEM certificate that clients trust (it is its own CA).
    std::string caFile() const;

    std::vector<RecordedRequest> requests() const;
    std::vector<RecordedRequest> requestsTo(Route route) const;
    void clearRequests();

    void setFault(Route route, Fault fault);
    void clearFault(Route route);
    void clearFaults();
    // Lets every request held by a NoAnswer fault go on; they are then answered as usual.
    void releaseHeld();
    int heldCount() const;

    // The last code sent to a mobile number (dialling code and number) or a user name.
    std::optional<std::string> lastOtp(const std::string& target) const;
    // Every token issued so far counts as expired from now on.
    void expireTokens();
    // Rows per table of the store; empty when it is not running.
    std::map<std::string, std::int64_t> tableCounts() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace standin
