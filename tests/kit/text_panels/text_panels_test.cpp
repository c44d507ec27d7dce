// The learn object and its shared text panel, on small fixtures: taps before Continue and while a
// panel is open, Close, a learn object enabled later, and both ways a panel registers.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/world.h"
#include "engine/ui/graphic.h"
#include "kit/text_panels/text_panels.h"
#include "tests/kit/support/activity_harness.h"

namespace {

namespace tp = kit::text_panels;

// Each class names the other as a template argument, so the panel must be declared before the
// learn class derives from its base. At that point OwnPanel is still incomplete, so LearnBody may
// need its full definition only inside member function bodies.
class OwnPanel;
class OwnLearn : public tp::LearnBody<OwnLearn, OwnPanel> {};
class OwnPanel : public tp::PanelBody<OwnPanel, OwnLearn, tp::OwnInstance> {};

// A second pair with the other way of registering. Having its own types keeps whatever the
// templates hold per type apart from the first pair.
class SingletonPanel;
class SingletonLearn : public tp::LearnBody<SingletonLearn, SingletonPanel> {};
class SingletonPanel : public tp::PanelBody<SingletonPanel, SingletonLearn, tp::GradeEightSingleton> {};

// Plain pointers to the parts of one panel. The world owns the objects, so the panel pointer must
// not be used after its object is destroyed.
template <class Panel>
struct Board {
    Panel* panel = nullptr;
    engine::GameObject* infoPanel = nullptr;
    engine::GameObject* startPanel = nullptr;
    engine::Text* main = nullptr;
    engine::Text* info = nullptr;
};

// The info panel starts hidden and the start panel shown, so a test can read from activeSelf what
// a tap or Continue did. The fields are wired after the component is added, so this must be
// finished before a frame runs or a tap arrives.
template <class Panel>
Board<Panel> makePanel(engine::World& w, const std::string& name) {
    Board<Panel> b;
    engine::GameObject& o = w.createObject(name);
    b.infoPanel = &w.createObject(name + "Info");
    b.startPanel = &w.createObject(name + "Start");
    b.main = w.createObject(name + "Main").template addComponent<engine::Text>();
    b.info = w.createObject(name + "Body").template addComponent<engine::Text>();
    b.infoPanel->setActive(false);
    b.panel = o.template addComponent<Panel>();
    b.panel->InfoPanel = b.infoPanel;
    b.panel->StartPanel = b.startPanel;
    b.panel->main = b.main;
    b.panel->info = b.info;
    return b;
}

template <class Learn>
Learn* makeLearn(engine::World& w, const std::string& title, bool active = true) {
    engine::GameObject& o = w.createObject(title);
    // The active state is set before the component is added, so a learn object made with false
    // starts out on a switched-off object and has its first frame only after it is enabled.
    o.setActive(active);
    Learn* l = o.template addComponent<Learn>();
    l->ThisPanel = engine::DataAsset<tp::Record>(tp::Record{title, "About " + title});
    return l;
}

TEST(TextPanels, TapsWaitForContinueAndForTheOpenPanelToClose) {
    kit_test::ActivityHarness a;
    auto b = makePanel<OwnPanel>(a.world(), "Panel");
    OwnLearn* fern = makeLearn<OwnLearn>(a.world(), "Fern");
    OwnLearn* moss = makeLearn<OwnLearn>(a.world(), "Moss");
    // The learn objects need their first frame before the tap, since that is what puts the block
    // in place which Continue then lifts.
    a.frames(1);
    fern->onMouseDown();
    EXPECT_FALSE(b.infoPanel->activeSelf()) << "blocked before Continue";
    b.panel->Continue();
    EXPECT_FALSE(b.startPanel->activeSelf());
    fern->onMouseDown();
    EXPECT_TRUE(b.infoPanel->activeSelf());
    EXPECT_EQ(b.main->text, "Fern");
    EXPECT_EQ(b.info->text, "About Fern");
    moss->onMouseDown();
    // The tap on Moss is dropped, not queued: after Close the panel stays hidden until Moss is
    // tapped again.
    EXPECT_EQ(b.main->text, "Fern") << "blocked while a panel is open";
    b.panel->Close();
    EXPECT_FALSE(b.infoPanel->activeSelf());
    moss->onMouseDown();
    EXPECT_EQ(b.main->text, "Moss");
    EXPECT_TRUE(b.infoPanel->activeSelf());
}

TEST(TextPanels, ALearnObjectEnabledLaterBlocksTapsAgainUntilThePanelCloses) {
    kit_test::ActivityHarness a;
    auto b = makePanel<OwnPanel>(a.world(), "Panel");
    OwnLearn* fern = makeLearn<OwnLearn>(a.world(), "Fern");
    OwnLearn* late = makeLearn<OwnLearn>(a.world(), "Late", false);
    a.frames(1);
    b.panel->Continue();
    // Enabled after Continue, so its first frame comes when taps are already allowed and blocks
    // them again, for fern as well.
    late->gameObject().setActive(true);
    a.frames(1);
    fern->onMouseDown();
    EXPECT_FALSE(b.infoPanel->activeSelf()) << "its first frame set Close for the whole named type";
    // Close lifts the block even though no information is showing; Continue is not needed a second
    // time.
    b.panel->Close();
    late->onMouseDown();
    EXPECT_EQ(b.main->text, "Late");
}

TEST(TextPanels, TheOwnInstanceIsTheFirstLivePanel) {
    kit_test::ActivityHarness a;
    auto first = makePanel<OwnPanel>(a.world(), "First");
    // The second panel lives on beside the first but never becomes the current one, not even after
    // the first is destroyed.
    auto second = makePanel<OwnPanel>(a.world(), "Second");
    OwnLearn* fern = makeLearn<OwnLearn>(a.world(), "Fern");
    a.frames(1);
    EXPECT_EQ(OwnPanel::current(), first.panel);
    first.panel->Continue();
    fern->onMouseDown();
    EXPECT_EQ(first.main->text, "Fern");
    EXPECT_EQ(second.main->text, "");
    // The tap on fern left the panel open, which blocks taps. Without this Close the last tap
    // would stop at the block and never get as far as looking for a panel.
    first.panel->Close();
    a.world().destroy(first.panel->gameObject());
    a.frames(1);
    EXPECT_EQ(OwnPanel::current(), nullptr) << "the slot is not handed on";
    // Emptied so that the error found below can only come from the tap that follows.
    a.harness().log().clear();
    fern->onMouseDown();
    EXPECT_TRUE(a.harness().log().contains(engine::LogLevel::Error, "no information panel"));
}

TEST(TextPanels, TheGradeSingletonKeepsTheFirstAndItsDuplicateGoes) {
    kit_test::ActivityHarness a;
    auto first = makePanel<SingletonPanel>(a.world(), "First");
    // The returned board is dropped on purpose: this panel's object is about to be destroyed, and
    // a kept pointer to it would dangle.
    makePanel<SingletonPanel>(a.world(), "Second");
    SingletonLearn* fern = makeLearn<SingletonLearn>(a.world(), "Fern");
    a.frames(2);
    EXPECT_EQ(SingletonPanel::current(), first.panel);
    EXPECT_EQ(a.world().find("Second"), nullptr) << "a grade 8 duplicate destroys its own object";
    first.panel->Continue();
    fern->onMouseDown();
    EXPECT_EQ(first.main->text, "Fern");
    EXPECT_TRUE(first.infoPanel->activeSelf());
}

}  // namespace
