#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/registry.h"

namespace Class7 {
// One digit place: shows one object of its list at a time.
class Numbers : public engine::Behaviour {
  public:
    std::vector<engine::Ref<engine::GameObject>> NumberList;

    void start() override;
    // A value outside the list is reported and changes nothing.
    void SetValue(int value);
    void RemoveAll();

    int shown() const { return curruntActiveNumber; }

    static void declare(engine::TypeBuilder<Numbers>& t);

  private:
    void show(int index, bool on);
    int curruntActiveNumber = 0;
};
}  // namespace Class7
