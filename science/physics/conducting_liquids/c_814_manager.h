#pragma once

#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/math/color.h"
#include "engine/math/ray.h"
#include "engine/math/vector3.h"
#include "engine/physics/raycast_hit.h"
#include "engine/render/animator.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "kit/round/game_round.h"
#include "play/results/analytics.h"
#include "science/physics/conducting_liquids/c_liquids.h"

namespace Class8 {

// The liquids game: a liquid button puts out a container, the circuit shows how the liquid
// conducts, and the container is dragged into one of three zones.
class c_814_Manager : public engine::Behaviour {
  public:
    bool spawned = false;
    engine::Vector3 spawnPos;
    engine::Ref<engine::Renderer> liquidRenderer;
    engine::Ref<engine::GameObject> liquidContainer;
    engine::Ref<engine::GameObject> liquidObj;
    // The liquid out now; the container's own record when the button number is off the table.
    std::shared_ptr<c_Liquids> liquidScript;
    std::vector<engine::Color> colorList;
    engine::Shader normalShader;
    engine::Shader transShader;
    engine::Ref<engine::Animator> circuitAnimator;
    engine::Ref<engine::ParticleSystem> lightParticle;
    bool clicked = false;
    engine::Ref<engine::GameObject> goodCondTran;
    engine::Ref<engine::GameObject> poorCondTran;
    engine::Ref<engine::GameObject> insulTran;
    int score = 0;
    int lives = 3;
    int count = 0;
    engine::Ref<engine::Text> scoreText;
    engine::Ref<engine::Text> livesText;
    engine::Ref<engine::GameObject> gamePanel;
    engine::Ref<engine::GameObject> gameOverPanel;
    // The end panel's score line; the counters hide with the game panel.
    engine::Ref<engine::Text> overScoreText;
    engine::Ray ray;
    std::optional<engine::RaycastHit> hit;
    engine::Vector3 offSet;
    engine::Vector3 screenPoint;

    void start() override;
    void update() override;

    void f_SpawnObj(int n);
    void f_SetInteractive(engine::Button* button);
    void f_ResetGame();
    void SetMaterial(Liquids type);
    void Animate();
    void CheckDrop();
    void InputManager();
    void UpdateScore();
    void UpdateLives();

    static void declare(engine::TypeBuilder<c_814_Manager>& t);

  private:
    // Removes the container out now and puts the circuit at rest.
    void takeAway();
    void restCircuit();
    void showOverScore();
    kit::GameRound<Analytics> round_;
    int colourIndexOf(Liquids type) const;
    bool transparentOf(Liquids type) const;
};

// The learn panel's three cases of a liquid in the circuit.
class c_814_Learn : public engine::Behaviour {
  public:
    engine::Ref<engine::Text> infoText;
    engine::Ref<engine::Animator> needleAnimator;
    engine::Ref<engine::ParticleSystem> lightBulb;

    void start() override;
    void f_ButtonClick(int n);

    static void declare(engine::TypeBuilder<c_814_Learn>& t);

  private:
    void glow(bool on);
};

}  // namespace Class8
