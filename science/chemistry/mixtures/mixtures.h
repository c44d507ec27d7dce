#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/math/vector3.h"
#include "engine/render/animator.h"
#include "engine/render/renderer.h"
#include "kit/drag_depth/drag_at_depth.h"
#include "kit/round/verdict_rounds.h"
#include "play/results/analytics.h"

// Mixtures (grade 9): items dragged from their slots on a table into the tray for homogeneous or
// the tray for heterogeneous mixtures, judged by Submit.

namespace Class9::Class9Mixtures {

class MixtureManager;

// A slot on the table; its mesh is the marker shown while the slot stands empty.
class HolderType : public engine::Behaviour {
  public:
    engine::Ref<engine::MeshRenderer> thisMesh;

    void awake() override;
    bool isFilled() const { return isFilled_; }
    void SetFilled(bool flag);

    static void declare(engine::TypeBuilder<HolderType>& t);

  private:
    bool isFilled_ = false;
};

// One item: slides over the table at its own height and lands in the tray it is released over,
// else goes back to its slot.
class DragDrop : public engine::Behaviour {
  public:
    // How far from a tray's centre, along x and along z, an item still lands in it.
    static constexpr float kReach = 2.f;

    engine::Vector3 offSet;
    engine::Vector3 screenPoint;
    engine::Vector3 originalPosition;
    bool isNotSet = true;
    float elevationValue = 0.f;
    bool isHomogeneous = false;
    bool isInHomogeneous = false;
    bool isInHetrogeneous = false;
    engine::Ref<engine::GameObject> HomogeneousHolder;
    engine::Ref<engine::GameObject> HetrogeneousHolder;
    engine::Ref<engine::GameObject> TempHolder;
    engine::Ref<HolderType> OriginalHolder;
    engine::Ref<engine::GameObject> thisText;
    std::shared_ptr<engine::AudioClip> foodClip;
    engine::Ref<MixtureManager> mixtureManager;

    void awake() override;
    void onMouseDown() override;
    void onMouseDrag() override;
    void onMouseUp() override;

    bool CheckForPosition(engine::GameObject* holder);
    // `isPlaced`: the item lies in either tray; the result: it lies in its right one.
    bool CheckPlacement(bool& isPlaced) const;

    static void declare(engine::TypeBuilder<DragDrop>& t);

  private:
    void showLabel(bool shown);
    kit::DragAtDepth drag_;
};

// The verdict: every item of `ObjectsList` in its right tray wins.
class MixtureManager : public engine::Behaviour {
  public:
    static constexpr float kHintSeconds = 2.f;

    engine::Ref<engine::Animator> Girl;
    engine::Ref<engine::GameObject> Hint;
    engine::Ref<engine::GameObject> WinPanel;
    engine::Ref<engine::GameObject> LostPanel;
    std::vector<engine::Ref<DragDrop>> ObjectsList;
    engine::Ref<engine::AudioSource> foodAsource;

    void awake() override;
    void update() override;
    void ResetGame();
    void SubmitButtonClick();
    void HideHint();
    void HideHintObject();
    // The item's pick-up sound.
    void playPickUp(const std::shared_ptr<engine::AudioClip>& clip);

    static void declare(engine::TypeBuilder<MixtureManager>& t);

  private:
    void playGirl(const char* state);
    kit::VerdictRounds<Analytics> rounds_;
};

}  // namespace Class9::Class9Mixtures

void registerMixtures(engine::Registry& registry);
