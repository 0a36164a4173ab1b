/*
 * Emits particles, moves them on each update and works out the size and colour they are drawn
 * with. Play and the steady emission in Update both go through Emit, which draws the starting
 * values at random. From then on Update changes only age, velocity, position and angle, while
 * SizeOf and ColorOf derive the rest from the age and the starting values. All systems share one
 * generator.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/Time.h"

namespace engine {
namespace {

// Not the shared generator: a change to an effect must not change which game a seed gives.
std::minstd_rand generator;

float Draw(ParticleSystem::Range range) {
    return std::lerp(range.min, range.max, std::generate_canonical<float, 24>(generator));
}

Vec3 DirectionInCone(float degrees) {
    // Equal steps of the cosine cover equal areas of a sphere, so drawing the cosine and not the
    // angle spreads directions evenly. At 180 degrees it runs from -1 to 1.
    const float along = Draw({std::cos(glm::radians(degrees)), 1});
    const float around = Draw({0, glm::two_pi<float>()});
    return {std::sqrt(1 - along * along) * Vec2(std::cos(around), std::sin(around)), along};
}

}  // namespace

void ParticleSystem::Play() {
    emitting_ = emissionRate > 0;
    Emit(burstCount);
}

void ParticleSystem::Emit(int count) {
    if (count <= 0 || startColors.empty()) return;
    const Vec3 origin = transform()->position();
    const Quat aim = transform()->rotation();
    for (int i = 0; i < count; ++i) {
        const Vec3 offset = startExtents * Vec3{Draw({-1, 1}), Draw({-1, 1}), Draw({-1, 1})};
        // The floor under the lifetime keeps age / lifetime finite.
        particles_.push_back({.position = origin + aim * offset,
                              .velocity = aim * DirectionInCone(coneAngle) * Draw(speed),
                              .age = 0,
                              .lifetime = std::max(Draw(lifetime), 0.001f),
                              .startSize = Draw(startSize),
                              .angle = Draw({0, glm::two_pi<float>()}),
                              .spin = Draw(spin),
                              .startColor = startColors[generator() % startColors.size()]});
    }
}

float ParticleSystem::SizeOf(const Particle& particle) const {
    const float life = particle.age / particle.lifetime;
    // With growSeconds at 0 the test fails for every age, so nothing is divided by zero.
    const float grown = particle.age < growSeconds ? particle.age / growSeconds : 1;
    // Squaring delays the change: with endSize 0, half a life still leaves 0.75 of the size.
    return particle.startSize * grown * std::lerp(1.0f, endSize, life * life);
}

Color ParticleSystem::ColorOf(const Particle& particle) const {
    const Color start = particle.startColor;
    const Color aged = Lerp(kWhite, endColor, particle.age / particle.lifetime);
    const Color tint = material ? material->color() : kWhite;
    return {start.r * aged.r * tint.r, start.g * aged.g * tint.g, start.b * aged.b * tint.b,
            start.a * aged.a * tint.a};
}

void ParticleSystem::OnEnable() {
    Tracked::OnEnable();
    if (playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    Tracked::OnDisable();
    Stop();
    particles_.clear();
}

void ParticleSystem::Update() {
    const float dt = Time::deltaTime();
    for (Particle& particle : particles_) {
        particle.age += dt;
        particle.velocity += gravity * dt;
        particle.position += particle.velocity * dt;
        particle.angle += particle.spin * dt;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });

    if (!emitting_) return;
    // The fraction is carried over: 2.5 owed emits 2 and keeps 0.5 for the next frame.
    owed_ += emissionRate * dt;
    Emit(static_cast<int>(owed_));
    owed_ -= std::floor(owed_);
}

}  // namespace engine
