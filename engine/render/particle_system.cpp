#include "engine/render/particle_system.h"

#include <algorithm>

#include "engine/core/transform.h"
#include "engine/core/world.h"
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
    if (static_cast<int>(particles_.size()) >= maxParticles) return;
    const Transform& t = transform();
    Vector3 dir = t.up() + random_.insideUnitSphere() * spread;
    Particle p;
    p.position = t.position();
    p.velocity = dir.normalized() * startSpeed;
    p.color = startColor;
    p.size = startSize;
    p.lifetime = startLifetime;
    particles_.push_back(p);
}

void ParticleSystem::advance(float dt) {
    if (paused_) return;
    for (auto& p : particles_) {
        p.age += dt;
        p.velocity += Vector3{0.f, -9.81f * gravityModifier * dt, 0.f};
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    if (!playing_ || !emitting_) {
        // A finished one-shot counts as playing until its last particle is gone.
        if (playing_ && particles_.empty()) playing_ = false;
        return;
    }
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
    emitDebt_ += emitTime * emissionRate;
    while (emitDebt_ >= 1.f) {
        spawn();
        emitDebt_ -= 1.f;
    }
    if (!emitting_ && particles_.empty()) playing_ = false;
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
