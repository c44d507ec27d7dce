/*
 * Keeps three gas sliders in balance, shows their shares as numbers and fills, and judges the mix.
 * A moved slider leads to one of the three slider handlers, which describes the gases to
 * rebalance; that writes the sliders, records the shares in the stored values and ends in
 * SliderChange, which redraws. The lock buttons set the flags that decide which sliders a pass may
 * write. Submit reads the sliders themselves, not the stored shares.
 */
#include "science/chemistry/air_composition/air_composition.h"

#include <string>

#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/math/mathf.h"
#include "engine/scene/scene_manager.h"
#include "kit/round/game_round.h"
#include "play/results/analytics.h"

namespace Class6 {

namespace {

// A slider that is not set reads as 0, so drawing and Submit still work without it.
float valueOf(const engine::Ref<engine::Slider>& s) {
    return s ? s->value() : 0.f;
}

void setText(const engine::Ref<engine::Text>& t, int value) {
    if (t) t->text = std::to_string(value);
}

// Percent becomes a fraction of the image, so 78 gives a fill amount of 0.78.
void setFill(const engine::Ref<engine::Image>& image, float percent) {
    if (image) image->setFillAmount(percent / 100.f);
}

}  // namespace

// Draws the sliders' initial values as they are, without a balancing pass.
void valuemanipulate::start() {
    SliderChange();
}

void valuemanipulate::SliderChange() {
    const float n = valueOf(nitrogenslider);
    const float o = valueOf(oxygenslider);
    const float t = valueOf(othergasesslider);
    // The cast cuts the fraction off, as Submit does, so the labels show the very numbers that are
    // judged. With oxygen at 20.9 and nitrogen at 78.6 they read 20 and 78, and the other gases
    // get 2.
    const int oxygenShare = static_cast<int>(o);
    const int nitrogenShare = static_cast<int>(n);
    setText(percentageoxygen, oxygenShare);
    setText(percentagenitrogen, nitrogenShare);
    // The two shown shares decide the rest, whatever the other gases' slider holds.
    setText(percentageother, 100 - oxygenShare - nitrogenShare);
    // The fills are running totals: shares of 78, 21 and 1 give 0.78, 0.99 and 1. A gas's own band
    // is the part beyond the previous image's end, so the order of the sums matters.
    setFill(nitrogenimg, n);
    setFill(oxygenimg, n + o);
    setFill(othergasesimg, n + o + t);
}

// Writes go without notifying, so a pass never starts another pass inside itself.
void valuemanipulate::rebalance(Gas moved, Gas first, Gas second) {
    // A pass needs all three sliders; if one is missing, neither sliders, stored shares nor labels
    // change.
    if (!moved.slider || !first.slider || !second.slider) {
        engine::log::error(describe() + ": a slider is not set");
        return;
    }
    // A locked gas goes back to its recorded share before anything is worked out from its slider.
    if (moved.locked) moved.slider->setValueWithoutNotify(*moved.stored);
    // This tests the shares recorded before the present move. If they exceed 100, the moved slider
    // may go down but not above its recorded share: with 80 recorded, 85 returns to 80 and 75
    // stands.
    if (oxygenval + nitrogenval + othergasesval > 100.f)
        moved.slider->setValueWithoutNotify(engine::mathf::clamp(moved.slider->value(), 0.f, *moved.stored));
    // Must be read before the loop below changes the stored shares. With nitrogen moved to 70,
    // oxygen locked and recorded at 21 and the third recorded at 0, 9 is left.
    const float rest = 100.f - (moved.slider->value() + *first.stored + *second.stored);
    *moved.stored = moved.slider->value();
    int free = 0;
    // A locked gas records its slider's value, while a free one records 0 so that it claims
    // nothing from the next pass's rest.
    for (Gas* other : {&first, &second}) {
        if (other->locked) {
            *other->stored = other->slider->value();
        } else {
            *other->stored = 0.f;
            ++free;
        }
    }
    // The free gases share the rest equally: 40 left for two gives 20 each. With both locked, free
    // is 0 but no division takes place, because only unlocked gases reach it.
    for (Gas* other : {&first, &second})
        if (!other->locked) other->slider->setValueWithoutNotify(rest / static_cast<float>(free));
    // The silent writes above trigger no redraw, so it is asked for here.
    SliderChange();
}

void valuemanipulate::oxygenslidervalue() {
    // Each Gas copies the lock flag but points at the stored share, so the pass updates the member
    // itself.
    rebalance({oxygenslider.get(), oxygen, &oxygenval}, {othergasesslider.get(), othergases, &othergasesval},
              {nitrogenslider.get(), nitrogen, &nitrogenval});
}

void valuemanipulate::nitrogenslidervalue() {
    rebalance({nitrogenslider.get(), nitrogen, &nitrogenval}, {oxygenslider.get(), oxygen, &oxygenval},
              {othergasesslider.get(), othergases, &othergasesval});
}

void valuemanipulate::othergasesslidervalue() {
    rebalance({othergasesslider.get(), othergases, &othergasesval}, {oxygenslider.get(), oxygen, &oxygenval},
              {nitrogenslider.get(), nitrogen, &nitrogenval});
}

// The flag is flipped first, so the slider and the picture both follow the new state. The
// reference makes the change reach the gas's own member.
void valuemanipulate::toggleLock(bool& locked, engine::Slider* slider, engine::Image* picture) {
    locked = !locked;
    if (slider) slider->setInteractable(!locked);
    if (picture) picture->setSprite(locked ? lockbutton.path : unlockbutton.path);
}

void valuemanipulate::oxygenbutton() {
    toggleLock(oxygen, oxygenslider.get(), lockholderoxy.get());
}

void valuemanipulate::nitrogenbutton() {
    toggleLock(nitrogen, nitrogenslider.get(), lockholdernitro.get());
}

void valuemanipulate::othergasesbutton() {
    toggleLock(othergases, othergasesslider.get(), lockholdother.get());
}

void valuemanipulate::Submit() {
    // Whole per cents are compared: 21.9 and 78.2 win, while 20.99 loses because it is cut to 20.
    const bool won =
        static_cast<int>(valueOf(oxygenslider)) == 21 && static_cast<int>(valueOf(nitrogenslider)) == 78;
    // A panel that is not set is skipped, and the verdict is still posted.
    if (engine::GameObject* shown = (won ? winpanel : losepanel).get()) shown->setActive(true);
    // Every submit reports; the poster keeps the scene's first verdict.
    kit::postResult<Analytics>(won);
}

// Starts the exercise over by loading the active scene again under its own name.
void valuemanipulate::touchToPanel() {
    const std::string name = world().scenes().activeSceneName();
    world().scenes().loadScene(name);
}

void valuemanipulate::hideTutorial() {
    if (tutorialPanel) tutorialPanel->setActive(false);
}

// The names are plain strings that the compiler cannot check against the members. The helpers
// rebalance and toggleLock are not listed.
void valuemanipulate::declare(engine::TypeBuilder<valuemanipulate>& t) {
    t.field("nitrogenimg", &valuemanipulate::nitrogenimg)
        .field("oxygenimg", &valuemanipulate::oxygenimg)
        .field("othergasesimg", &valuemanipulate::othergasesimg)
        .field("oxygenslider", &valuemanipulate::oxygenslider)
        .field("othergasesslider", &valuemanipulate::othergasesslider)
        .field("nitrogenslider", &valuemanipulate::nitrogenslider)
        .field("oxygen", &valuemanipulate::oxygen)
        .field("othergases", &valuemanipulate::othergases)
        .field("nitrogen", &valuemanipulate::nitrogen)
        .field("oxygenval", &valuemanipulate::oxygenval)
        .field("nitrogenval", &valuemanipulate::nitrogenval)
        .field("othergasesval", &valuemanipulate::othergasesval)
        .field("percentageoxygen", &valuemanipulate::percentageoxygen)
        .field("percentageother", &valuemanipulate::percentageother)
        .field("percentagenitrogen", &valuemanipulate::percentagenitrogen)
        .field("lockholderoxy", &valuemanipulate::lockholderoxy)
        .field("lockholdernitro", &valuemanipulate::lockholdernitro)
        .field("lockholdother", &valuemanipulate::lockholdother)
        .field("lockbutton", &valuemanipulate::lockbutton)
        .field("unlockbutton", &valuemanipulate::unlockbutton)
        .field("winpanel", &valuemanipulate::winpanel)
        .field("losepanel", &valuemanipulate::losepanel)
        .field("tutorialPanel", &valuemanipulate::tutorialPanel)
        .op("SliderChange", &valuemanipulate::SliderChange)
        .op("oxygenslidervalue", &valuemanipulate::oxygenslidervalue)
        .op("nitrogenslidervalue", &valuemanipulate::nitrogenslidervalue)
        .op("othergasesslidervalue", &valuemanipulate::othergasesslidervalue)
        .op("oxygenbutton", &valuemanipulate::oxygenbutton)
        .op("nitrogenbutton", &valuemanipulate::nitrogenbutton)
        .op("othergasesbutton", &valuemanipulate::othergasesbutton)
        .op("Submit", &valuemanipulate::Submit)
        .op("touchToPanel", &valuemanipulate::touchToPanel)
        .op("hideTutorial", &valuemanipulate::hideTutorial);
}

}  // namespace Class6

void registerAirComposition(engine::Registry& r) {
    r.add<Class6::valuemanipulate>("Class6.valuemanipulate");
}
