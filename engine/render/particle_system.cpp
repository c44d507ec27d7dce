/*
 * Runs a particle emitter as a small simulation driven by advance(). Each step ages, pushes, moves
 * and fades the live particles, removes the expired ones, and then emits new ones, which therefore
 * first move in the next step. Three flags steer it: playing_ covers the whole run, emitting_ the
 * part that makes particles, and paused_ freezes both. Enabling registers the emitter with the
 * world's RenderState, and disabling or destroying takes it out again.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/math/mathf.h"
#include "engine/render/light.h"
#include "engine/render/render_state.h"

namespace engine {

void ParticleSystem::onEnable() {
    RenderState::of(world()).add(*this);
    if (playOnAwake) play();
}

void ParticleSystem::onDisable() {
    // A switched-off emitter keeps its settings but shows nothing when it comes back.
    stop(true);
    RenderState::of(world()).remove(*this);
}

void ParticleSystem::onDestroy() {
    RenderState::of(world()).remove(*this);
}

void ParticleSystem::play() {
    // Resuming from a pause keeps the clock and the emission debt. A stopped emitter, or a
    // one-shot that is only waiting for its last particles, starts a new cycle.
    if (!playing_ || !emitting_) {
        time_ = 0.f;
        emitDebt_ = 0.f;
    }
    playing_ = true;
    paused_ = false;
    emitting_ = true;
}

void ParticleSystem::stop(bool clearParticles) {
    playing_ = false;
    paused_ = false;
    emitting_ = false;
    time_ = 0.f;
    emitDebt_ = 0.f;
    if (clearParticles) particles_.clear();
}

void ParticleSystem::pause() {
    if (playing_) paused_ = true;
}

void ParticleSystem::emit(int count) {
    for (int i = 0; i < count; ++i) spawn();
}

void ParticleSystem::spawn() {
    // At the limit the request is dropped, not queued; advance() still pays off its debt, so no
    // burst follows when room appears.
    if (static_cast<int>(particles_.size()) >= maxParticles) return;
    const Transform& t = transform();
    Vector3 dir = t.up() + random_.insideUnitSphere() * spread;
    Vector3 s = t.lossyScale();
    // A shrunk emitter gives smaller, slower particles, so the whole plume shrinks with it.
    float scale = std::max({std::abs(s.x), std::abs(s.y), std::abs(s.z)});
    Particle p;
    p.position = t.position();
    // Normalizing first means spread changes only the direction, never the speed. With a scale of
    // (1, 2, -3) the largest size is 3, so a start speed of 5 becomes 15.
    p.velocity = dir.normalized() * (startSpeed * scale);
    p.startColor = startColor;
    p.color = startColor;
    p.size = startSize * scale;
    p.lifetime = startLifetime;
    particles_.push_back(p);
}

void ParticleSystem::advance(float dt) {
    if (paused_) return;
    // Collected once per step so that windAt() need not search the world for every particle. The
    // pointers are meant for this step only.
    zones_.clear();
    for (WindZone* z : world().findObjectsOfType<WindZone>())
        if (z->isActiveAndEnabled()) zones_.push_back(z);
    for (auto& p : particles_) {
        p.age += dt;
        p.velocity += Vector3{0.f, -9.81f * gravityModifier * dt, 0.f};
        p.velocity += windAt(p.position) * dt;
        p.position += p.velocity * dt;
        // Share of life left: age 2 of 5 gives 0.6 of the starting alpha. A lifetime of zero or
        // less skips the division and counts as used up.
        float left = p.lifetime > 0.f ? 1.f - p.age / p.lifetime : 0.f;
        p.color.a = p.startColor.a * std::clamp(left, 0.f, 1.f);
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    if (!playing_ || !emitting_) {
        // A finished one-shot counts as playing until its last particle is gone.
        if (playing_ && particles_.empty()) playing_ = false;
        return;
    }
    // The step that ends a one-shot emits only for the time left: at 4.75 of 5 seconds a step of
    // 0.5 counts as 0.25. A looping clock wraps instead, repeatedly if a step spans several
    // cycles, and the duration check keeps that loop from running forever.
    float before = time_;
    time_ += dt;
    float emitTime = dt;
    if (!loop && time_ >= duration) {
        emitTime = std::max(0.f, duration - before);
        emitting_ = false;
        time_ = duration;
    } else if (loop && duration > 0.f) {
        while (time_ >= duration) time_ -= duration;
    }
    // Fractions carry over between steps: at 10 per second and steps of 0.016 the debt grows by
    // 0.16, so the first particle leaves on the seventh step.
    emitDebt_ += emitTime * emissionRate;
    while (emitDebt_ >= 1.f) {
        spawn();
        emitDebt_ -= 1.f;
    }
    if (!emitting_ && particles_.empty()) playing_ = false;
}

Vector3 ParticleSystem::windAt(const Vector3& position) const {
    Vector3 push = Vector3::zero();
    for (const WindZone* z : zones_) {
        Vector3 centre = z->transform().position();
        if ((position - centre).sqrMagnitude() > z->radius * z->radius) continue;
        // The pulse makes gusts; its time is the world's, so every particle of a zone feels the same.
        float pulse = z->windPulseMagnitude * std::sin(2.f * mathf::PI * z->windPulseFrequency *
                                                       static_cast<float>(world().time().time));
        // An acceleration along the zone's forward axis, equally strong anywhere inside the
        // radius; overlapping zones add up. With windMain 2 and a pulse of 0.5 it is 3.
        push += z->transform().forward() * (z->windMain * (1.f + pulse));
    }
    return push;
}

void ParticleSystem::declare(TypeBuilder<ParticleSystem>& t) {
    t.field("duration", &ParticleSystem::duration)
        .field("loop", &ParticleSystem::loop)
        .field("playOnAwake", &ParticleSystem::playOnAwake)
        .field("startColor", &ParticleSystem::startColor)
        .field("startSize", &ParticleSystem::startSize)
        .field("startSpeed", &ParticleSystem::startSpeed)
        .field("startLifetime", &ParticleSystem::startLifetime)
        .field("emissionRate", &ParticleSystem::emissionRate)
        .field("maxParticles", &ParticleSystem::maxParticles)
        .field("gravityModifier", &ParticleSystem::gravityModifier)
        .field("spread", &ParticleSystem::spread)
        .op("Play", &ParticleSystem::play)
        .op("Stop", &ParticleSystem::stopEmitting)
        .op("Pause", &ParticleSystem::pause)
        .op("Clear", &ParticleSystem::clear);
}

}  // namespace engine
