/*
 * Builds request addresses, sends requests and sorts their outcomes for the screens. An address
 * function joins `baseURL`, a path and encoded values; a sender then creates the request, sets its
 * headers, body or time-out, and only then hands it to the HTTP client. The caller awaits the
 * returned request, directly or through `exchange`, which picks the success or failure handler.
 * List replies also pass through `checkSessionOut`, which detects an ended session and keeps the
 * automatic login's bookkeeping up to date.
 */
#include "play/server/server_requests.h"

#include <utility>

#include "engine/core/world.h"
#include "engine/json/json.h"
#include "engine/log/log.h"
#include "engine/math/text.h"
#include "engine/net/http.h"
#include "engine/net/url.h"
#include "engine/scene/resources.h"
#include "play/server/automatic_login.h"
#include "play/server/server_settings.h"

namespace requests {

namespace {

constexpr const char* kJson = "application/json";

// Only creates the request, despite the name, so callers can still add headers, a body or a
// time-out before `send`.
std::shared_ptr<engine::net::Request> sendNew(std::string method, std::string url, bool json) {
    auto request = std::make_shared<engine::net::Request>(std::move(method), std::move(url));
    if (json) request->setHeader("Content-Type", kJson);
    return request;
}

// Returns the same shared request it passed to the client, so the caller can await it and read its
// result.
std::shared_ptr<engine::net::Request> send(std::shared_ptr<engine::net::Request> request) {
    engine::net::Http::of(engine::world()).send(request);
    return request;
}

}  // namespace

std::string queryValue(std::string_view value) {
    return engine::percentEncode(value);
}

// Digits and a minus sign need no encoding in a query.
std::string queryValue(int value) {
    return std::to_string(value);
}

// For example, path "app/ar_app_login?deviceId=", first value "a&b" and the pair deviceType, "x/y"
// give `baseURL` + "app/ar_app_login?deviceId=a%26b&deviceType=x%2Fy".
std::string address(std::string_view path, std::string_view firstValue,
                    std::initializer_list<std::pair<std::string_view, std::string_view>> more) {
    std::string out = address(path);
    out += queryValue(firstValue);
    for (const auto& [key, value] : more) {
        out += '&';
        // Keys go in unencoded, so they must be plain names without "&" or "=".
        out += key;
        out += '=';
        out += queryValue(value);
    }
    return out;
}

std::string address(std::string_view path) {
    // No separator is added: `baseURL` brings the closing "/" and the path must not start with
    // one.
    return serverSettings().baseURL + std::string(path);
}

std::string loginAddress(std::string_view deviceId, std::string_view encryptedDeviceType) {
    return address("app/ar_app_login?deviceId=", deviceId, {{"deviceType", encryptedDeviceType}});
}

std::string registrationOtpAddress(std::string_view countryCode, std::string_view mobile,
                                   std::string_view name, std::string_view email,
                                   std::string_view encryptedDeviceType) {
    // Joined first and encoded as one value: "+91" and "98" become "+9198", then "%2B9198". An
    // unencoded "+" could be read as a space.
    const std::string phone = std::string(countryCode) + std::string(mobile);
    return address("ajax/mobile-sendOTP?mobile=", phone,
                   {{"username", name}, {"email", email}, {"deviceType", encryptedDeviceType}});
}

std::string mobileAddress(std::string_view api, std::string_view countryCode, std::string_view mobile) {
    return address(api, std::string(countryCode) + std::string(mobile));
}

std::string userNameAddress(std::string_view api, std::string_view username) {
    return address(api, username);
}

std::string otpCheckAddress(std::string_view api, std::string_view countryCode, std::string_view mobile,
                            std::string_view otp) {
    return address(api, std::string(countryCode) + std::string(mobile), {{"otp", otp}});
}

std::string countryCodesAddress() {
    return address("ajax/country-codes");
}

std::string registrationAddress() {
    // The query is constant, so the one-argument overload takes it whole and nothing in it is
    // encoded.
    return address("registration/new?isAr=true");
}

std::string subjectsAddress(std::string_view className, int studentId, std::string_view deviceId) {
    // The pairs hold only views, so this local keeps the digits alive during the call. `address`
    // encodes them again, which leaves them unchanged.
    const std::string id = queryValue(studentId);
    return address("api/ar/ar-subjects?className=", className, {{"studentId", id}, {"deviceId", deviceId}});
}

std::string chaptersAddress(int subjectId, int studentId, std::string_view deviceId, std::string_view path) {
    const std::string subject = queryValue(subjectId), id = queryValue(studentId);
    return address(path, subject, {{"studentId", id}, {"deviceId", deviceId}});
}

std::string bundleRecordAddress(int chapterId, int studentId, std::string_view deviceId,
                                std::string_view path) {
    const std::string chapter = queryValue(chapterId), id = queryValue(studentId);
    return address(path, chapter, {{"studentId", id}, {"deviceId", deviceId}});
}

std::shared_ptr<engine::net::Request> postJson(std::string url, std::string_view json) {
    auto request = sendNew("POST", std::move(url), true);
    request->setBody(json);
    return send(std::move(request));
}

std::shared_ptr<engine::net::Request> postEmpty(std::string url) {
    return send(sendNew("POST", std::move(url), true));
}

std::shared_ptr<engine::net::Request> postWithToken(std::string url, std::string_view token) {
    auto request = sendNew("POST", std::move(url), true);
    request->setHeader("Authorization", std::string(token));
    return send(std::move(request));
}

std::shared_ptr<engine::net::Request> getWithToken(std::string url, std::string_view token) {
    auto request = sendNew("GET", std::move(url), true);
    request->setHeader("Authorization", std::string(token));
    return send(std::move(request));
}

std::shared_ptr<engine::net::Request> getShort(std::string url) {
    auto request = sendNew("GET", std::move(url), false);
    request->timeoutSeconds = kShortTimeoutSeconds;
    return send(std::move(request));
}

std::shared_ptr<engine::net::Request> getPlain(std::string url) {
    return send(sendNew("GET", std::move(url), false));
}

bool failed(const engine::net::Request& request) {
    // Any other result gives false, so ask only after the request has finished.
    return request.result() == engine::net::Result::ConnectionError ||
           request.result() == engine::net::Result::ProtocolError;
}

void logFailure(std::string_view what, const engine::net::Request& request) {
    engine::log::warning(std::string(what) + " failed (" + engine::net::routeOf(request.url) +
                         "): " + request.error());
}

bool sessionEnded(std::string_view replyText) {
    const auto reply = engine::json::parse(replyText);
    // Text that does not parse, or whose top level is not an object, does not count as an ended
    // session.
    if (!reply || !reply->is_object()) return false;
    const auto status = reply->find("status");
    // The type is tested before the value is taken. Reading as double lets -2 and -2.0 both match,
    // while -1 and the text "-2" do not.
    return status != reply->end() && status->is_number() && status->get<double>() == -2.0;
}

engine::GameObject* showResource(std::string_view name) {
    engine::World& world = engine::world();
    engine::GameObject* original = world.resources().load(name);
    // Checked before the dereference below, so a missing template shows nothing and the caller
    // gets null.
    if (!original) return nullptr;
    return &world.instantiate(*original);
}

bool checkSessionOut(std::string_view replyText) {
    if (!sessionEnded(replyText)) {
        // Reached by every reply without the -2 status, even one that is not JSON; `readList` and
        // `readRecord` do their parsing after this.
        shell::noteSessionServed();
        return false;
    }
    engine::log::info("the session has ended");
    shell::forgetLoginIfSessionEndedAtOnce();
    showResource("Sessionout");
    return true;
}

// The request and handlers are taken by value so that the coroutine owns them across the wait.
// `host` is only a reference and must outlive the step.
engine::Step exchange(engine::Behaviour& host, std::shared_ptr<engine::net::Request> request,
                      ReplyHandler onReply, FailureHandler onFailure) {
    co_await request;
    if (failed(*request)) {
        // Either handler may be left empty; calling an empty `std::function` would throw, hence
        // the tests.
        if (onFailure) engine::guarded(host, "request failure", [&] { onFailure(*request); });
    } else if (onReply) {
        engine::guarded(host, "request reply", [&] { onReply(request->text()); });
    }
}

}  // namespace requests
