#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/ui/graphic.h"
#include "engine/ui/slider.h"

// Air around us (grade 6): three sliders share 100 per cent among nitrogen, oxygen and the other
// gases; a locked slider keeps its share while the others are moved.

namespace Class6 {

class valuemanipulate : public engine::Behaviour {
  public:
    engine::Ref<engine::Image> nitrogenimg;
    engine::Ref<engine::Image> oxygenimg;
    engine::Ref<engine::Image> othergasesimg;
    engine::Ref<engine::Slider> oxygenslider;
    engine::Ref<engine::Slider> othergasesslider;
    engine::Ref<engine::Slider> nitrogenslider;
    bool oxygen = false;
    bool othergases = false;
    bool nitrogen = false;
    float oxygenval = 0.f;
    float nitrogenval = 0.f;
    float othergasesval = 0.f;
    engine::Ref<engine::Text> percentageoxygen;
    engine::Ref<engine::Text> percentageother;
    engine::Ref<engine::Text> percentagenitrogen;
    engine::Ref<engine::Image> lockholderoxy;
    engine::Ref<engine::Image> lockholdernitro;
    engine::Ref<engine::Image> lockholdother;
    engine::AssetPath lockbutton;
    engine::AssetPath unlockbutton;
    engine::Ref<engine::GameObject> winpanel;
    engine::Ref<engine::GameObject> losepanel;
    engine::Ref<engine::GameObject> tutorialPanel;

    void start() override;

    void SliderChange();
    void oxygenslidervalue();
    void nitrogenslidervalue();
    void othergasesslidervalue();
    void oxygenbutton();
    void nitrogenbutton();
    void othergasesbutton();
    void Submit();
    void touchToPanel();
    void hideTutorial();

    static void declare(engine::TypeBuilder<valuemanipulate>& t);

  private:
    // One gas as a rebalancing pass sees it.
    struct Gas {
        engine::Slider* slider;
        bool locked;
        float* stored;
    };
    // One pass for the moved gas; the two others come in the order their sliders are written.
    void rebalance(Gas moved, Gas first, Gas second);
    void toggleLock(bool& locked, engine::Slider* slider, engine::Image* picture);
};

}  // namespace Class6

void registerAirComposition(engine::Registry& registry);
