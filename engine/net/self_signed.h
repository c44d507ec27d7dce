#pragma once

#include <string>

namespace engine::net {

// Writes a PEM certificate and its PEM private key (EC P-256, file mode 0600) for a local server.
// The certificate names 127.0.0.1 (IP) and localhost (DNS), plus `host` when it is another name,
// and is its own CA (basicConstraints CA:TRUE), so a client can trust it directly. Valid from an
// hour ago for ten years. Returns false, with an error line, when either file cannot be written.
bool makeSelfSignedCertificate(const std::string& certPath, const std::string& keyPath,
                               const std::string& host);

}  // namespace engine::net
