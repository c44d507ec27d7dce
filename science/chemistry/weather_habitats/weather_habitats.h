#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/instance_slot.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"

// The weather and habitat learn panels of grades 6 and 7: one implementation, a named type per
// grade, so each grade keeps its own environment switched on last.

namespace chemistry::weather {

// The chooser of the weather scene's two versions.
class SceneChooserBody : public engine::Behaviour {
  public:
    void SceneAR();
    void SceneNonAR();
    void Menu();

  private:
    void load(const char* scene);
};

// One weather object and its text panel shown at a time.
class WeatherLearnBody : public engine::Behaviour {
  public:
    static constexpr int kSlots = 7;
    std::vector<engine::Ref<engine::GameObject>> Obj = std::vector<engine::Ref<engine::GameObject>>(kSlots);
    std::vector<engine::Ref<engine::GameObject>> Panel = std::vector<engine::Ref<engine::GameObject>>(kSlots);
    int prevChoice = 0;

    void SetVisibility(int index);
};

// One environment's scenery, shown by its button.
class EnvironmentBody : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> anmEnv;

    void onEnable() override;

  protected:
    // Hides the scenery of `shown` (the environment switched on last, if any) and shows this one's.
    void switchFrom(EnvironmentBody* shown);
};

// The animal explorer: one animal and its panel at a time.
class AnimalsBody : public engine::Behaviour {
  public:
    std::vector<engine::Ref<engine::GameObject>> animals;
    std::vector<engine::Ref<engine::GameObject>> animalPanels;
    int index = 0;
    engine::Ref<engine::GameObject> contentPanel;

    void AnimalNumber(int x);
    void ShowAnimal();
    void ClosePanel();
};

template <class Self>
class UiManagerweatherOf : public SceneChooserBody {
  public:
    static void declare(engine::TypeBuilder<Self>& t) {
        t.op("SceneAR", &SceneChooserBody::SceneAR)
            .op("SceneNonAR", &SceneChooserBody::SceneNonAR)
            .op("Menu", &SceneChooserBody::Menu);
    }
};

template <class Self>
class weatherlearnOf : public WeatherLearnBody {
  public:
    static void declare(engine::TypeBuilder<Self>& t) {
        t.field("Obj", &WeatherLearnBody::Obj)
            .field("Panel", &WeatherLearnBody::Panel)
            .field("prevChoice", &WeatherLearnBody::prevChoice)
            .op("SetVisibility", &WeatherLearnBody::SetVisibility);
    }
};

template <class Self>
class AnimalEnvironmentOf : public EnvironmentBody {
  public:
    // The environment switched on last.
    static inline engine::InstanceSlot<Self, engine::InstancePolicy::Last> instance;

    void SetEnv() {
        switchFrom(instance.get());
        instance.offer(static_cast<Self*>(this));
    }

    static void declare(engine::TypeBuilder<Self>& t) {
        t.field("anmEnv", &EnvironmentBody::anmEnv).op("SetEnv", &AnimalEnvironmentOf::SetEnv);
    }
};

template <class Self>
class AnimalsControlOf : public AnimalsBody {
  public:
    static void declare(engine::TypeBuilder<Self>& t) {
        t.field("animals", &AnimalsBody::animals)
            .field("animalPanels", &AnimalsBody::animalPanels)
            .field("index", &AnimalsBody::index)
            .field("contentPanel", &AnimalsBody::contentPanel)
            .op("AnimalNumber", &AnimalsBody::AnimalNumber)
            .op("ShowAnimal", &AnimalsBody::ShowAnimal)
            .op("ClosePanel", &AnimalsBody::ClosePanel);
    }
};

}  // namespace chemistry::weather

namespace Class6 {
class UiManagerweather : public chemistry::weather::UiManagerweatherOf<UiManagerweather> {};
class weatherlearn : public chemistry::weather::weatherlearnOf<weatherlearn> {};
class AnimalEnvironment : public chemistry::weather::AnimalEnvironmentOf<AnimalEnvironment> {};
class AnimalsControl : public chemistry::weather::AnimalsControlOf<AnimalsControl> {};
}  // namespace Class6

namespace Class7 {
class UiManagerweather : public chemistry::weather::UiManagerweatherOf<UiManagerweather> {};
class weatherlearn : public chemistry::weather::weatherlearnOf<weatherlearn> {};
class AnimalEnvironment : public chemistry::weather::AnimalEnvironmentOf<AnimalEnvironment> {};
class AnimalsControl : public chemistry::weather::AnimalsControlOf<AnimalsControl> {};
}  // namespace Class7

void registerWeatherHabitats(engine::Registry& registry);
