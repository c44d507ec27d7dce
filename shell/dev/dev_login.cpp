/*
 * Two test logins share one base. Its start finds the session record and begins looking up the
 * device's address; its loginPress reads both fields and hands their texts to the derived
 * startLogin. Both derived classes post the same JSON body to loginAddress, then part: WebApi
 * copies the reply into the session record, while apiTest only logs that an answer came. The
 * address lookup is not awaited, so a press before it ends sends whatever ipaddress holds, which
 * is empty at first.
 */
#include "shell/dev/dev_login.h"

#include <memory>
#include <optional>
#include <utility>

#include "engine/core/world.h"
#include "engine/json/json.h"
#include "engine/log/log.h"
#include "engine/net/http.h"
#include "engine/net/request.h"
#include "engine/store/device.h"
#include "engine/ui/input_field.h"
#include "play/server/message_records.h"
#include "play/server/server_requests.h"
#include "play/server/server_settings.h"
#include "play/session/user_details.h"
#include "shell/dev/dev_records.h"
#include "shell/dev/dev_settings.h"

namespace shell {

namespace {

engine::Step lookUpIp(DevLoginBase& self) {
    auto request = requests::getShort(serverSettings().ipLookup);
    // Taken before the wait, because the component can end while the request runs; after it only
    // host is tested and used, not self.
    engine::Ref<DevLoginBase> host(&self);
    // Waits on a copy of the pointer, so request stays usable for the checks below.
    co_await std::shared_ptr<engine::AsyncOperation>(request);
    if (!host || requests::failed(*request)) co_return;
    Ip ip;
    // Written only after a successful parse, so a failed lookup leaves the stored address as it
    // was.
    if (engine::json::fromJson(request->text(), ip)) host->ipaddress = ip.ip;
}

}  // namespace

void DevLoginBase::start() {
    // Stays empty when the world holds no such object; parsJson tests it before writing.
    usd = world().findObjectOfType<userDetails>();
    startStep(lookUpIp(*this));
}

// An unset field reads as empty text and so ends with the same log line as a blank one. The user
// name is checked first, so with both empty only its line appears.
void DevLoginBase::loginPress() {
    const std::string user = username ? username->text() : std::string();
    const std::string pass = password ? password->text() : std::string();
    if (user.empty()) {
        engine::log::info("please enter username");
        return;
    }
    if (pass.empty()) {
        engine::log::info("please enter password");
        return;
    }
    startLogin(user, pass);
}

// Put together at each press, so it carries the address known at that moment.
std::string DevLoginBase::loginAddress() const {
    return devSettings().devServer + "education/app/ar_app_login?" + engine::deviceUniqueIdentifier() +
           "&ipAddress=" + ipaddress;
}

// Works on the builder of the concrete class, since the abstract base is not registered itself;
// each login lists the shared fields and the press operation through it.
template <class T>
void declareDevLogin(engine::TypeBuilder<T>& t) {
    t.field("username", &T::username).field("password", &T::password).op("loginPress", &T::loginPress);
}

}  // namespace shell

void WebApi::declare(engine::TypeBuilder<WebApi>& t) {
    shell::declareDevLogin(t);
}

void apiTest::declare(engine::TypeBuilder<apiTest>& t) {
    shell::declareDevLogin(t);
    t.field("baseUrl", &apiTest::baseUrl)
        .field("geoLocationUrl", &apiTest::geoLocationUrl)
        .field("arClassPath", &apiTest::arClassPath);
}

void WebApi::startLogin(std::string uname, std::string pass) {
    startStep(HitLogin(loginAddress(), engine::json::toJson(Logindetail(std::move(uname), std::move(pass)))));
}

engine::Step WebApi::HitLogin(std::string url, std::string logindetails) {
    auto request = std::make_shared<engine::net::Request>("POST", std::move(url));
    request->setHeader("accept", "application/json; charset=UTF-8");
    request->setHeader("content-type", "application/json; charset=UTF-8");
    request->setBody(logindetails);
    engine::net::Http::of(world()).send(request);
    co_await std::shared_ptr<engine::AsyncOperation>(request);
    // Any other result goes on to parsJson, where the check of the members decides whether the
    // text is usable.
    if (request->result() == engine::net::Result::ConnectionError) {
        engine::log::info("Error");
        co_return;
    }
    parsJson(request->text());
}

// The helpers pass null along, so a missing parent makes every lookup beneath it come out empty
// instead of failing. All values are gathered before the first write to the record, which is what
// makes the update all or nothing.
void WebApi::parsJson(std::string jsondata) {
    // The pointers below refer into this tree, so it has to stay alive until the last value is
    // copied out.
    const auto tree = engine::json::parse(jsondata);
    auto member = [](const nlohmann::ordered_json* at, const char* key) -> const nlohmann::ordered_json* {
        if (!at || !at->is_object()) return nullptr;
        auto it = at->find(key);
        return it == at->end() ? nullptr : &*it;
    };
    // Only element 0 of an array is used, and an empty array counts as a missing one: of two
    // registrationPackages the first gives the token.
    auto first = [](const nlohmann::ordered_json* at) -> const nlohmann::ordered_json* {
        return at && at->is_array() && !at->empty() ? &(*at)[0] : nullptr;
    };
    auto textOf = [&](const nlohmann::ordered_json* at, const char* key) -> std::optional<std::string> {
        const auto* v = member(at, key);
        if (!v || !v->is_string()) return std::nullopt;
        return v->get<std::string>();
    };
    const nlohmann::ordered_json* data = tree ? member(&*tree, "data") : nullptr;
    const auto* reg = member(data, "registration");
    const auto token = textOf(first(member(data, "registrationPackages")), "accessToken");
    const auto email = textOf(reg, "email");
    const auto name = textOf(reg, "name");
    const auto mobile = textOf(reg, "mobile");
    const auto user = textOf(reg, "username");
    const auto* id = member(reg, "id");
    const auto schoolClass = textOf(first(member(data, "paidAppPackageBean")), "schoolClass");
    // Presence and type decide, not content: an empty email string passes, while an id sent as the
    // string "12" is no integer and rejects the whole reply.
    const bool complete =
        token && email && name && mobile && user && id && id->is_number_integer() && schoolClass;
    if (!complete || !usd) {
        engine::log::warning(
            usd ? "WebApi: the login reply lacks the members it should carry; nothing was changed"
                : "WebApi: no session record (userDetails) to fill");
        return;
    }
    usd->AccessToken = *token;
    usd->regemail = *email;
    usd->regName = *name;
    usd->regMobile = *mobile;
    usd->regUsername = *user;
    usd->regId = id->get<int>();
    usd->schoolClass = *schoolClass;
}

void apiTest::startLogin(std::string uname, std::string pass) {
    startStep(PostJsonDatajsonstring(loginAddress(),
                                     engine::json::toJson(Logindetail(std::move(uname), std::move(pass))),
                                     [](std::string) {
                                         engine::log::info("apiTest: the login was answered");
                                         loginInfo dropped;
                                         (void)dropped;
                                     }));
}

// The parameters are taken by value so that the suspended step owns them; the temporaries built in
// startLogin are gone before the reply comes.
engine::Step apiTest::PostJsonDatajsonstring(std::string url, std::string JsonString,
                                             std::function<void(std::string)> callback) {
    // Logged first, because url is moved into the request on the next line.
    engine::log::info("url " + url);
    auto request = std::make_shared<engine::net::Request>("POST", std::move(url));
    request->timeoutSeconds = 5.0;
    request->setHeader("Content-Type", "application/json");
    request->setBody(JsonString);
    engine::net::Http::of(world()).send(request);
    co_await std::shared_ptr<engine::AsyncOperation>(request);
    if (requests::failed(*request)) {
        engine::log::info("==== error is === " + request->error());
        co_return;
    }
    // Reached only by a request that did not fail, so a failed login leaves just the error line.
    // An empty callback is allowed.
    if (callback) callback(request->text());
}
