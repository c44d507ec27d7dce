#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"

namespace engine {
class GameObject;
class InputField;
}  // namespace engine

// The login scene's panel animations and its show-password switch. Each call starts its tweens at
// once, from wherever the panel stands, replacing any tween of the same property still running. A
// panel is shown as it starts to grow and hidden once it has shrunk to nothing.
class loginUiManager : public engine::Behaviour {
  public:
    // The forgotten-password, forgotten-user-name and the two registration panels.
    engine::Ref<engine::GameObject> forgotPassword;
    engine::Ref<engine::GameObject> forgotUsername;
    engine::Ref<engine::GameObject> signupPanel;
    engine::Ref<engine::GameObject> signupDetailsPanel;

    static constexpr float kPanelSeconds = 0.5f;
    static constexpr float kOtpPanelSeconds = 1.5f;
    // Where a closed OTP panel waits, off to the left.
    static constexpr float kClosedX = -250.f;

    void scaleUp(engine::GameObject* tr);
    void scaleUpforsignup(engine::GameObject* tr);
    void scaleDown(engine::GameObject* tr);
    // The OTP panel: slides to the centre line while it grows, or away while it shrinks; its
    // height stays where it is.
    void bringtoCentreScale(engine::GameObject* tr);
    void closeScale(engine::GameObject* tr);
    // Masked <-> clear text.
    void showPass(engine::InputField* gb);
    // The first registration panel's Next: checks the name, e-mail and mobile number of the login
    // screen and moves on to the second panel; changeRegistrationDetails goes back.
    void fillRegistrationDetails();
    void changeRegistrationDetails();

    static void declare(engine::TypeBuilder<loginUiManager>& t);
};
