#pragma once

#include "engine/core/component.h"
#include "engine/core/registry.h"

namespace kit {

// Turns its object about the world vertical axis with a mostly vertical one-finger swipe.
// `logs` writes the touch lines; `namesItself` logs the object's name before the first frame.
template <bool logs, bool namesItself>
class TouchRotator : public engine::Behaviour {
  public:
    float rotationRate = 0.5f;

    void start() override;
    void update() override;

    template <class T>
    static void declareRotator(engine::TypeBuilder<T>& t) {
        t.field("rotationRate", &T::rotationRate);
    }
};

using LoggingRotator = TouchRotator<true, false>;
using NamingRotator = TouchRotator<true, true>;
using SilentRotator = TouchRotator<false, false>;

}  // namespace kit

#define KIT_TOUCH_ROTATOR(Name, Body)                                            \
    class Name : public Body {                                                   \
      public:                                                                    \
        static void declare(engine::TypeBuilder<Name>& t) { declareRotator(t); } \
    }

namespace Class6 {
KIT_TOUCH_ROTATOR(rotate, kit::LoggingRotator);
KIT_TOUCH_ROTATOR(rotaterep, kit::LoggingRotator);
KIT_TOUCH_ROTATOR(rotateresp, kit::LoggingRotator);
}  // namespace Class6

namespace Class7 {
KIT_TOUCH_ROTATOR(rotate, kit::LoggingRotator);
KIT_TOUCH_ROTATOR(rotate4, kit::LoggingRotator);
KIT_TOUCH_ROTATOR(rotate_FC, kit::LoggingRotator);
KIT_TOUCH_ROTATOR(rotatedig, kit::NamingRotator);
KIT_TOUCH_ROTATOR(rotatenut, kit::LoggingRotator);
KIT_TOUCH_ROTATOR(rotaterep, kit::LoggingRotator);
KIT_TOUCH_ROTATOR(rotateresp, kit::LoggingRotator);
}  // namespace Class7

namespace Class8 {
KIT_TOUCH_ROTATOR(rotate, kit::SilentRotator);
}  // namespace Class8

#undef KIT_TOUCH_ROTATOR
