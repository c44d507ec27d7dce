#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/step.h"

namespace kit {

// Opens the info panel of the object a released pointer lies on, one panel at a time: `block`
// holds until that panel's close button. `Info` is the info component of the tapped objects.
template <class Self, class Info>
class TapChooserBody : public engine::Behaviour {
  public:
    static inline engine::Ref<Self> Instance;
    engine::Ref<engine::GameObject> newhit;
    bool block = false;

    void awake() override;
    void update() override;
    static void declare(engine::TypeBuilder<Self>& t) {
        t.field("newhit", &Self::newhit).field("block", &Self::block);
    }
};

// The info panel of one tapped object. `Delayed` clears the chooser's block 0.5 s after closing.
template <class Self, class Chooser, bool Delayed>
class TapInfoBody : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> InfoPanel;

    void Simple();
    engine::Step timewait();
    static void declare(engine::TypeBuilder<Self>& t) {
        t.field("InfoPanel", &Self::InfoPanel).op("Simple", &Self::Simple);
    }

  private:
    void unblock();
};

}  // namespace kit

namespace Class6 {
class NUM_CB;
class PanelChoose_CB : public kit::TapChooserBody<PanelChoose_CB, NUM_CB> {};
class NUM_CB : public kit::TapInfoBody<NUM_CB, PanelChoose_CB, true> {};
}  // namespace Class6

namespace Class7 {
class NUM_RN;
class Click_RN : public kit::TapChooserBody<Click_RN, NUM_RN> {};
class NUM_RN : public kit::TapInfoBody<NUM_RN, Click_RN, false> {};
class NUM_WW;
class Click_WW : public kit::TapChooserBody<Click_WW, NUM_WW> {};
class NUM_WW : public kit::TapInfoBody<NUM_WW, Click_WW, false> {};
}  // namespace Class7
