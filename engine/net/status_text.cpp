/*
 * Builds the readable line for an HTTP status, keeping the server's own wording where there is
 * some and otherwise adding a standard phrase from a small table.
 */
#include "engine/net/status_text.h"

namespace engine::net {

namespace {

// An empty string, not null, marks a code without a phrase, so the caller can store the result in
// a std::string directly.
const char* reasonPhrase(long code) {
    switch (code) {
        case 400:
            return "Bad Request";
        case 401:
            return "Unauthorized";
        case 403:
            return "Forbidden";
        case 404:
            return "Not Found";
        case 405:
            return "Method Not Allowed";
        case 408:
            return "Request Timeout";
        case 409:
            return "Conflict";
        case 410:
            return "Gone";
        case 413:
            return "Payload Too Large";
        case 415:
            return "Unsupported Media Type";
        case 422:
            return "Unprocessable Entity";
        case 429:
            return "Too Many Requests";
        case 500:
            return "Internal Server Error";
        case 501:
            return "Not Implemented";
        case 502:
            return "Bad Gateway";
        case 503:
            return "Service Unavailable";
        case 504:
            return "Gateway Timeout";
        default:
            return "";
    }
}

}  // namespace

std::string statusText(const std::string& statusLine, long code) {
    std::string line = statusLine.empty() ? "HTTP/1.1 " + std::to_string(code) : statusLine;
    // "HTTP/x code" has one blank; a reason phrase adds a second.
    size_t first = line.find(' ');
    // "HTTP/2 404" has its only blank at index 6, so it becomes "HTTP/2 404 Not Found"; "HTTP/1.1
    // 404 No Such Page" has a second one and stays unchanged.
    bool hasReason = first != std::string::npos && line.find(' ', first + 1) != std::string::npos;
    std::string reason = reasonPhrase(code);
    // A code outside the table adds nothing: an empty line with 418 gives "HTTP/1.1 418", without
    // a trailing blank.
    if (!hasReason && !reason.empty()) line += " " + reason;
    return line;
}

}  // namespace engine::net
