#pragma once

#include <string>

namespace engine::net {

// "HTTP/1.1 404 Not Found": the received status line, with the usual reason phrase added when the
// server sent none (HTTP/2 carries no reason).
std::string statusText(const std::string& statusLine, long code);

}  // namespace engine::net
