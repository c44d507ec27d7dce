#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/component.h"
#include "engine/core/step.h"
#include "engine/net/request.h"

// How the shell talks to the login host: addresses by plain concatenation onto `baseURL`, every
// value percent-encoded, JSON content type, the access token raw in "Authorization" where a
// request carries one. Each request is a timed step of the component that makes it; the helpers
// here build the address, send the request on the world's HTTP client and tell its outcome.
namespace requests {

// What a failed request shows where the screen has a message text.
inline constexpr const char* kConnectionMessage = "Please Check Your Connection !!";
// The public IP lookup and the country codes give up after this long; the rest wait without limit.
inline constexpr double kShortTimeoutSeconds = 15.0;

// A value as it goes into a query: percent-encoded as a URL query component.
std::string queryValue(std::string_view value);
std::string queryValue(int value);

// `baseURL` + `path` as it stands (a path that already holds its first "key=") + the encoded first
// value, then "&key=value" for each further pair, values encoded.
std::string address(std::string_view path, std::string_view firstValue,
                    std::initializer_list<std::pair<std::string_view, std::string_view>> more = {});
// `baseURL` + `path` as it stands.
std::string address(std::string_view path);

// The addresses of the requests the screens make.
std::string loginAddress(std::string_view deviceId, std::string_view encryptedDeviceType);
std::string registrationOtpAddress(std::string_view countryCode, std::string_view mobile,
                                   std::string_view name, std::string_view email,
                                   std::string_view encryptedDeviceType);
// `api` is one of the login scene's addresses whose last key wants the country code and the mobile
// number written together (forgotUsernameApi, sendUsernameApi).
std::string mobileAddress(std::string_view api, std::string_view countryCode, std::string_view mobile);
// forgotPassApi + user name.
std::string userNameAddress(std::string_view api, std::string_view username);
// submitOTPApi + country code and mobile + "&otp=" code.
std::string otpCheckAddress(std::string_view api, std::string_view countryCode, std::string_view mobile,
                            std::string_view otp);
std::string countryCodesAddress();
std::string registrationAddress();
std::string subjectsAddress(std::string_view className, int studentId, std::string_view deviceId);
// The chapter list and the chapter bundle record: `path` is the component's own field, which
// starts out as the constant here.
inline constexpr std::string_view kChaptersPath = "api/ar/ar-chapters-subject?subjectId=";
inline constexpr std::string_view kBundleRecordPath = "api/ar/ar-chapters-by-id?id=";
std::string chaptersAddress(int subjectId, int studentId, std::string_view deviceId,
                            std::string_view path = kChaptersPath);
std::string bundleRecordAddress(int chapterId, int studentId, std::string_view deviceId,
                                std::string_view path = kBundleRecordPath);

// Requests, sent at once on the current world's HTTP client. `co_await` the result in a step.
// PostData: the UTF-8 JSON body, JSON content type, no "Authorization".
std::shared_ptr<engine::net::Request> postJson(std::string url, std::string_view json);
// sendOtp: no body, JSON content type, no "Authorization".
std::shared_ptr<engine::net::Request> postEmpty(std::string url);
// validateOTP / validateRegistrationOTP: no body, JSON content type, "Authorization": token
// (sent even when the token is empty).
std::shared_ptr<engine::net::Request> postWithToken(std::string url, std::string_view token);
// GetSubjects / getChapters: JSON content type, "Authorization": token.
std::shared_ptr<engine::net::Request> getWithToken(std::string url, std::string_view token);
// GetIp / GetJsonDatastring: no headers, 15 s time-out.
std::shared_ptr<engine::net::Request> getShort(std::string url);
// Loadasset: no headers, no time-out.
std::shared_ptr<engine::net::Request> getPlain(std::string url);

// A network error or an HTTP error status; such a request never reaches reply handling.
bool failed(const engine::net::Request& request);
// A log line of a failed request: what it was, its route (no query: values may be personal)
// and the client's error text.
void logFailure(std::string_view what, const engine::net::Request& request);

// The -2 rule of the list replies: true when the reply is a JSON object whose "status" is the JSON
// number -2 (the text "-2" does not count).
bool sessionEnded(std::string_view replyText);
// Creates an object from the resource template `name` in the current scene; null (with an error
// line from the resources) when the template is missing.
engine::GameObject* showResource(std::string_view name);
// sessionEnded, and if so shows "Sessionout" (a session of the automatic login that ends before
// serving any list also forgets the remembered login). Call it before reading a list reply.
bool checkSessionOut(std::string_view replyText);

using ReplyHandler = std::function<void(const std::string& reply)>;
using FailureHandler = std::function<void(const engine::net::Request& request)>;

// Waits for `request` and then calls, guarded and naming `host`, `onReply` with the whole reply
// text on success or `onFailure` on a failure. Start it on the component that owns the request:
// the step ends with that component.
engine::Step exchange(engine::Behaviour& host, std::shared_ptr<engine::net::Request> request,
                      ReplyHandler onReply, FailureHandler onFailure);

}  // namespace requests
