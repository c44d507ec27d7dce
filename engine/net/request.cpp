/*
 * Holds the parts of a request that need no network: filling in headers and body before sending,
 * and reading the reply after.
 */
#include "engine/net/request.h"

#include <utility>

#include "engine/math/text.h"

namespace engine::net {

namespace {

bool sameName(std::string_view a, std::string_view b) {
    return toLowerAscii(a) == toLowerAscii(b);
}

}  // namespace

Request::Request(std::string m, std::string u) : method(std::move(m)), url(std::move(u)) {}

void Request::setHeader(std::string name, std::string value) {
    // The first match is overwritten in place, so it keeps its position and its original spelling.
    for (auto& h : headers) {
        if (sameName(h.name, name)) {
            h.value = std::move(value);
            return;
        }
    }
    headers.push_back({std::move(name), std::move(value)});
}

void Request::setBody(std::string_view text) {
    body.assign(text.begin(), text.end());
}

// The copy is rebuilt when its length differs from the body's, so a returned reference lasts only
// until such a rebuild or takeBytes().
const std::string& Request::text() const {
    // Built on first use: a bundle download is read as bytes and need not be held twice.
    if (!text_ || text_->size() != bytes_.size()) text_.emplace(bytes_.begin(), bytes_.end());
    return *text_;
}

std::vector<uint8_t> Request::takeBytes() {
    // Drops the cached copy as well; a later text() builds an empty string from the emptied body.
    text_.reset();
    return std::exchange(bytes_, {});
}

std::string Request::responseHeader(std::string_view name) const {
    for (const auto& h : responseHeaders_) {
        if (sameName(h.name, name)) return h.value;
    }
    return {};
}

}  // namespace engine::net
