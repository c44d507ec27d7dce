#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/core/step.h"
#include "engine/physics/raycast_hit.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/ui/graphic.h"
#include "engine/ui/slider.h"
#include "kit/round/verdict_rounds.h"
#include "play/results/analytics.h"

namespace Class9 {

enum class e_giftType { cylinder, cube, sphere, capsule, cone, cuboid };

const char* giftTypeName(e_giftType kind);

// A solid's two dimensions (and the cuboid's breadth) and the surface the sheet must cover, with
// pi as 22/7 and the products in the game's order.
float giftArea(e_giftType kind, float gl, float gh, float breadth);

// Whether a sheet of `wrap` covers a surface of `gift`: within 5, both bounds strict.
enum class WrapVerdict { Wrapped, TooMuch, NotEnough };
WrapVerdict judgeWrap(float gift, float wrap);

// The gift-wrap game: a random solid, a sheet set by two sliders, a verdict per stage.
class c_M913_Manager : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> resultPanel;
    float AreaofWrap = 0.f;
    float AreaofGift = 0.f;
    float wl = 0.f;
    float wb = 0.f;
    float gl = 0.f;
    float gh = 0.f;
    // The cuboid's breadth of the last draw.
    float breadth = 0.f;
    engine::Ref<engine::Slider> wrapLength;
    engine::Ref<engine::Slider> wrapBreadth;
    engine::Ref<engine::Text> lengthVal;
    engine::Ref<engine::Text> breadthVal;
    std::vector<engine::Ref<engine::GameObject>> objectList;
    engine::Ref<engine::GameObject> giftWrap;
    engine::Ref<engine::GameObject> spawnedObj;
    std::shared_ptr<engine::Material> normalMat;
    std::shared_ptr<engine::Material> wrapperMat;
    std::vector<engine::Ref<engine::MeshRenderer>> shapeMeshes;
    e_giftType currentGiftType = e_giftType::cylinder;
    bool clickReady = true;

    void start() override;
    void update() override;

    void ResetStage();
    void GetGift();
    void f_SliderValuechange(int id);
    void f_Submit();

    static void declare(engine::TypeBuilder<c_M913_Manager>& t);

  private:
    // Paints the first `count` renderers of the shown solid.
    void paint(const std::shared_ptr<engine::Material>& material, size_t count);
    void label(const std::vector<std::string>& texts);
    kit::VerdictRounds<Class9::Analytics> rounds_;
};

// The learn panel: a tapped solid's surface-area text, typed out.
class c_M913_Learn : public engine::Behaviour {
  public:
    engine::Ref<engine::Text> text;
    engine::Ref<engine::GameObject> infoPanel;
    std::vector<std::string> stringArray;
    bool clickable = true;
    std::string tapped;

    void start() override;
    void update() override;

    void SetText(const std::string& name);
    engine::Step PlayText(std::string info);
    void f_ClosePanel();

    static void declare(engine::TypeBuilder<c_M913_Learn>& t);

  private:
    engine::StepHandle typing_;
};

}  // namespace Class9
