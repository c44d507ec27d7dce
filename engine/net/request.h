#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/step.h"

namespace engine::net {

namespace detail {
struct Transfer;
}

enum class Result {
    InProgress,
    Success,
    // No answer: refused, name not resolved, time-out, aborted transfer, certificate not trusted.
    ConnectionError,
    // An answer with status >= 400.
    ProtocolError,
};

struct Header {
    std::string name;
    std::string value;
};

// Decoded reply image: 8-bit RGBA, rows from the top.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
};

// One HTTP exchange. Describe it with the public fields, hand it to Http::send, then await it
// (`co_await request` inside a timed step) and read the outcome. A request is sent once.
class Request : public AsyncOperation {
  public:
    Request() = default;
    Request(std::string method, std::string url);

    std::string method = "GET";
    std::string url;
    // Sent in this order; an empty value is sent as "Name:" with nothing after it.
    std::vector<Header> headers;
    // Sent whenever it is not empty (a GET may carry one), except with HEAD; POST and the other
    // methods besides GET and HEAD always send one, empty or not.
    std::vector<uint8_t> body;
    // Whole exchange, connection included; 0 waits without limit (an unanswered connection
    // attempt still ends when the system gives it up).
    double timeoutSeconds = 0.0;

    // Replaces a header of the same name (any case) or appends one.
    void setHeader(std::string name, std::string value);
    void setBody(std::string_view text);

    bool isSent() const { return sent_; }
    Result result() const { return result_; }
    // The last status received; 0 when none arrived.
    long responseCode() const { return responseCode_; }
    // Readable failure text ("HTTP/1.1 404 Not Found" for a status error); empty on success.
    const std::string& error() const { return error_; }
    // The reply body, also for status errors.
    const std::vector<uint8_t>& bytes() const { return bytes_; }
    // Moves the body out, for a large download handed on without a copy; bytes() is empty after.
    std::vector<uint8_t> takeBytes();
    const std::string& text() const;
    // 0..1 of the announced length; 1 once done.
    float downloadProgress() const { return isDone() ? 1.f : downloadProgress_; }
    // Headers of the final reply, in arrival order.
    const std::vector<Header>& responseHeaders() const { return responseHeaders_; }
    // The first header of that name (any case); empty when absent.
    std::string responseHeader(std::string_view name) const;
    // The body decoded as PNG, JPEG, BMP, GIF or TGA; nothing when it is not an image.
    std::optional<Image> image() const;

  private:
    friend struct detail::Transfer;

    bool sent_ = false;
    Result result_ = Result::InProgress;
    long responseCode_ = 0;
    std::string error_;
    std::string statusLine_;
    std::vector<uint8_t> bytes_;
    mutable std::optional<std::string> text_;
    float downloadProgress_ = 0.f;
    std::vector<Header> responseHeaders_;
};

}  // namespace engine::net
