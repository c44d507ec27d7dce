#pragma once

#include "engine/core/registry.h"
#include "kit/button3d/button3d.h"

namespace numbers {

// The number games' buttons count a press as the pointer goes down and highlight on every frame
// the pointer rests on them.
struct PressDownHighlightEveryFrame {
    static constexpr auto press = kit::button3d::PressOn::Down;
    static constexpr auto highlight = kit::button3d::HighlightOn::EveryFrame;
};

}  // namespace numbers

namespace Class8::PlayingWithNumbers {

// The dial pad's digits and the puzzle tiles (`NumberValue` derives from it).
class Button3D : public kit::button3d::Button3DBody<Button3D, numbers::PressDownHighlightEveryFrame> {
  public:
    engine::Ref<engine::MeshRenderer> mesh;
    void awake() override;
    static void declare(engine::TypeBuilder<Button3D>& t);
};

// The learn panel's buttons, which also tell when the pointer leaves them.
class LearnButton : public kit::button3d::ListedButton3D<LearnButton, numbers::PressDownHighlightEveryFrame> {
  public:
    static void declare(engine::TypeBuilder<LearnButton>& t);
};

}  // namespace Class8::PlayingWithNumbers

namespace Class8::RationalNumbers {

class Button3D : public kit::button3d::GrowingButton3D {
  public:
    static void declare(engine::TypeBuilder<Button3D>& t);
};

}  // namespace Class8::RationalNumbers

namespace Class8::Factorization {

// The keypad's keys: no renderer field of their own.
class Button3D : public kit::button3d::Button3DBody<Button3D, numbers::PressDownHighlightEveryFrame> {
  public:
    engine::CallList _OnButtonExit;
    static void declare(engine::TypeBuilder<Button3D>& t);

  protected:
    void left() override { _OnButtonExit.invoke(); }
};

}  // namespace Class8::Factorization

namespace Class8::DataHandling {

class Button3D : public kit::button3d::ListedButton3D<Button3D, numbers::PressDownHighlightEveryFrame> {
  public:
    static void declare(engine::TypeBuilder<Button3D>& t);
};

}  // namespace Class8::DataHandling

// Registers the five under their scene names.
void registerNumbersButtons(engine::Registry& registry);
