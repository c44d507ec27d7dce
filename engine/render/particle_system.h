#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/registry.h"
#include "engine/math/color.h"
#include "engine/math/random.h"
#include "engine/math/vector3.h"

namespace engine {

class WindZone;

// A tiny emitter: particles leave the object's position along its up axis with a little spread and
// live out their lifetime, fading out; the window draws them as sprites. The object's scale scales
// their size and speed at birth, and wind zones they are in push them. Advanced in scaled time.
class ParticleSystem : public Behaviour {
  public:
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        // The colour at birth; `color` fades its alpha to 0 over the lifetime.
        Color startColor;
        Color color;
        float size = 1.f;
        float age = 0.f;
        float lifetime = 1.f;
    };

    float duration = 5.f;
    bool loop = true;
    bool playOnAwake = true;
    Color startColor = Color::white();
    float startSize = 1.f;
    float startSpeed = 5.f;
    float startLifetime = 5.f;
    float emissionRate = 10.f;  // per second
    int maxParticles = 1000;
    float gravityModifier = 0.f;
    // Fraction of the speed given to a random sideways push.
    float spread = 0.25f;

    void play();
    // Stops emitting; live particles finish unless `clear`.
    void stop(bool clear = false);
    void pause();
    void clear() { particles_.clear(); }
    // Sends `count` particles at once, playing or not.
    void emit(int count);

    // Playing, or (without loop) still emitting within its duration or showing live particles.
    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return paused_; }
    bool isStopped() const { return !playing_ && !paused_ && particles_.empty(); }
    bool isEmitting() const { return playing_ && !paused_ && emitting_; }
    // Seconds into the current cycle.
    float time() const { return time_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }

    // One animate step; called by RenderState.
    void advance(float dt);

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    static void declare(TypeBuilder<ParticleSystem>& t);

  private:
    // For scene call lists, which pass no argument.
    void stopEmitting() { stop(); }
    void spawn();
    Vector3 windAt(const Vector3& position) const;

    std::vector<Particle> particles_;
    bool playing_ = false;
    bool paused_ = false;
    bool emitting_ = false;
    float time_ = 0.f;
    float emitDebt_ = 0.f;
    Random random_{12345u};
    // The wind zones of this step.
    std::vector<const WindZone*> zones_;
};

}  // namespace engine
