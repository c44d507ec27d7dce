#pragma once

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/step.h"

namespace engine {
class InputField;
}
class userDetails;

namespace shell {

// What the two test logins share: the session record and the device's public address found at
// start, the two fields and their checks, and the address of the development server's login.
class DevLoginBase : public engine::Behaviour {
  public:
    engine::Ref<engine::InputField> username;
    engine::Ref<engine::InputField> password;
    engine::Ref<userDetails> usd;
    std::string ipaddress;

    void start() override;
    void loginPress();
    virtual void startLogin(std::string uname, std::string pass) = 0;

    // The development server's "education/app/ar_app_login?", the device id, "&ipAddress=" and
    // the stored address.
    std::string loginAddress() const;
};

}  // namespace shell

// First test login: fills the session record from the reply.
class WebApi : public shell::DevLoginBase {
  public:
    void startLogin(std::string uname, std::string pass) override;
    engine::Step HitLogin(std::string url, std::string logindetails);
    // Fills the held session record from the reply; a reply lacking any member read leaves the
    // record as it was, with one log line.
    void parsJson(std::string jsondata);

    static void declare(engine::TypeBuilder<WebApi>& t);
};

// Second test login: posts and only confirms.
class apiTest : public shell::DevLoginBase {
  public:
    // Kept for the scene; nothing reads them.
    std::string baseUrl;
    std::string geoLocationUrl;
    std::string arClassPath = "/ar/ar-class";

    void startLogin(std::string uname, std::string pass) override;
    engine::Step PostJsonDatajsonstring(std::string url, std::string JsonString,
                                        std::function<void(std::string)> callback);

    static void declare(engine::TypeBuilder<apiTest>& t);
};
