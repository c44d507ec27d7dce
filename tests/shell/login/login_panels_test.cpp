/*
 * Checks how the login scene's side panels open and close, and how the password field is masked.
 * The fixture opens the scene and closes the one-time notice, so taps reach the links below it.
 * Tests then move time forward by hand and look at each tween midway and after its end, so the
 * durations used here must bracket those of the panels.
 */
#include <gtest/gtest.h>

#include "engine/core/transform.h"
#include "engine/ui/input_field.h"
#include "engine/ui/screen_rect.h"
#include "engine/ui/toggle.h"
#include "tests/shell/login/login_fixture.h"

namespace {

class LoginPanels : public LoginFixture {
  protected:
    void SetUp() override {
        LoginFixture::SetUp();
        openLogin();
        closeNotice();
        panels = world().findObjectOfType<loginUiManager>();
        ASSERT_NE(panels, nullptr);
    }
    // Reads x alone, which is enough for panels that scale evenly.
    float scaleOf(const std::string& name) { return object(name).transform().localScale.x; }

    loginUiManager* panels = nullptr;
};

TEST_F(LoginPanels, TheLinksGrowTheirPanelsAndTheCloseButtonsShrinkThem) {
    for (const char* link : {"SignupLink", "ForgotUsernameLink", "ForgotPasswordLink"}) {
        SCOPED_TRACE(link);
        engine::GameObject& panel = *(std::string(link) == "SignupLink"           ? panels->signupPanel
                                      : std::string(link) == "ForgotUsernameLink" ? panels->forgotUsername
                                                                                  : panels->forgotPassword);
        ASSERT_EQ(panel.transform().localScale.x, 0.f) << "closed at start";
        ASSERT_FALSE(panel.activeSelf());
        tapOn(link);
        EXPECT_TRUE(panel.activeSelf());
        // At 0.2 s the panel must be partly grown, and by 0.6 s in total it must be at full size.
        h().advance(0.2f);
        const float midway = panel.transform().localScale.x;
        EXPECT_GT(midway, 0.f);
        EXPECT_LT(midway, 1.f) << "it grows over time";
        h().advance(0.4f);
        EXPECT_EQ(panel.transform().localScale, engine::Vector3::one());

        tapOn(*panel.findDescendant("CloseButton"));
        h().advance(0.2f);
        // The panel stays active until the shrinking ends, or the animation would not be seen.
        EXPECT_TRUE(panel.activeSelf()) << "still shrinking";
        h().advance(0.4f);
        EXPECT_EQ(panel.transform().localScale, engine::Vector3::zero());
        EXPECT_FALSE(panel.activeSelf()) << "gone once shrunk";
    }
}

TEST_F(LoginPanels, TheOtpPanelSlidesToTheCentreLineAndBackKeepingItsHeight) {
    engine::GameObject& otp = *screen->otpPanel;
    engine::RectTransform& rect = *otp.rectTransform();
    // The height of 40 differs from zero on purpose: only x may travel to 0 and back to -250.
    rect.anchoredPosition = {-250.f, 40.f};
    panels->bringtoCentreScale(&otp);
    EXPECT_TRUE(otp.activeSelf());
    // Still on its way at 0.75 s; at 1.55 s it must have arrived.
    h().advance(0.75f);
    EXPECT_GT(rect.anchoredPosition.x, -250.f);
    EXPECT_LT(rect.anchoredPosition.x, 0.f);
    h().advance(0.8f);
    EXPECT_EQ(rect.anchoredPosition, engine::Vector2(0.f, 40.f));
    EXPECT_EQ(otp.transform().localScale, engine::Vector3::one());

    panels->closeScale(&otp);
    h().advance(1.6f);
    EXPECT_EQ(rect.anchoredPosition, engine::Vector2(-250.f, 40.f));
    EXPECT_EQ(otp.transform().localScale, engine::Vector3::zero());
    EXPECT_FALSE(otp.activeSelf());

    // Reopened before the close ends: the pending hide is dropped with the shrinking tween.
    panels->closeScale(&otp);
    h().advance(0.5f);
    panels->bringtoCentreScale(&otp);
    // Long enough for the hide of the interrupted close to have fired, had it still been pending.
    h().advance(1.6f);
    EXPECT_TRUE(otp.activeSelf());
    EXPECT_EQ(otp.transform().localScale, engine::Vector3::one());
    EXPECT_EQ(h().log().count(engine::LogLevel::Warning), 0u);
}

TEST_F(LoginPanels, TheShowSwitchUnmasksThePasswordAndMasksItAgain) {
    auto* password = screen->Password.get();
    typeInto("Password", "pw1");
    ASSERT_EQ(password->contentType, engine::ContentType::Password);
    EXPECT_EQ(password->displayText(), "\u2022\u2022\u2022");
    tapOn("ShowPassword");
    EXPECT_EQ(password->contentType, engine::ContentType::Standard);
    // The visible text component is checked too, since it must be redrawn when the content type
    // changes.
    EXPECT_EQ(password->textComponent->text, "pw1");
    tapOn("ShowPassword");
    EXPECT_EQ(password->contentType, engine::ContentType::Password);
    EXPECT_EQ(password->textComponent->text, "\u2022\u2022\u2022");
    // Masking changes only what is drawn; the typed value stays intact.
    EXPECT_EQ(password->text(), "pw1");
}

TEST_F(LoginPanels, MissingTargetsAreLoggedNotFatal) {
    panels->scaleUp(nullptr);
    panels->showPass(nullptr);
    engine::GameObject& plain = world().createObject("Plain");
    panels->bringtoCentreScale(&plain);
    // One warning for each call: a null panel, a null field, and an object created without the
    // parts a sliding panel has.
    EXPECT_EQ(h().log().count(engine::LogLevel::Warning), 3u);
}

}  // namespace
