#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/ui/button.h"

namespace kit {

// Switches the quiz button on once the marking scene was visited ("open" holds 1).
class EnableQuizBody : public engine::Behaviour {
  public:
    engine::Ref<engine::Button> _but;
    engine::Ref<engine::GameObject> _panel;

    void start() override;
    void disablebanner();

  protected:
    template <class T>
    static void declareGate(engine::TypeBuilder<T>& t) {
        t.field("_but", &T::_but).field("_panel", &T::_panel).op("disablebanner", &T::disablebanner);
    }
};

// Marks the scene visited: stores 1 under "open".
class SeprefsBody : public engine::Behaviour {
  public:
    void start() override;
};

}  // namespace kit

namespace Class6 {
class enablequiz : public kit::EnableQuizBody {
  public:
    static void declare(engine::TypeBuilder<enablequiz>& t) { declareGate(t); }
};
class seprefs : public kit::SeprefsBody {
  public:
    static void declare(engine::TypeBuilder<seprefs>&) {}
};
}  // namespace Class6

namespace Class7 {
class enablequiz : public kit::EnableQuizBody {
  public:
    static void declare(engine::TypeBuilder<enablequiz>& t) { declareGate(t); }
};
class seprefs : public kit::SeprefsBody {
  public:
    static void declare(engine::TypeBuilder<seprefs>&) {}
};
}  // namespace Class7
