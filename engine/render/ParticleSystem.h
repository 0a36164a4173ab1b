#pragma once

#include <random>

#include "engine/core/Tracked.h"
#include "engine/render/Material.h"

namespace engine {

struct Particle {
    Vec3 position;
    Vec3 velocity;
    float age;
    float lifetime;
    float startSize;
    /// In radians, about the line of sight.
    float angle;
    float spin;
    Color startColor;
};

/// Particles simulated in world space; the front end draws them as billboards. The emitter's rotation aims
/// them but its scale does not matter, so an effect outlives the shrinking of what it belongs to.
class ParticleSystem : public Tracked<ParticleSystem> {
public:
    struct Range {
        float min, max;
    };

    /// Emitted at once by `Play`.
    int burstCount = 0;
    /// Emitted per second from `Play` until `Stop`.
    float emissionRate = 0;
    bool playOnEnable = false;

    Range lifetime{1, 1};
    Range speed{1, 1};
    Range startSize{0.2f, 0.2f};
    /// In radians a second.
    Range spin{-7, 7};
    /// How long a particle takes to reach its start size.
    float growSeconds = 0;
    /// Degrees off the emitter's z axis; 180 is every direction.
    float coneAngle = 180;
    /// Half the size of the box they start in.
    Vec3 startExtents{0};
    Vec3 gravity{0};
    /// Each particle takes one at random, tinted by the material's colour.
    std::vector<Color> startColors{kWhite};
    /// What size and colour have been multiplied by at the end of a particle's life.
    float endSize = 0;
    Color endColor = kWhite;
    MaterialPtr material;

    void Play();
    /// Ends the emission; the particles in the air live on.
    void Stop() { emitting_ = false; }
    void Emit(int count);
    bool isPlaying() const { return emitting_ || !particles_.empty(); }

    const std::vector<Particle>& particles() const { return particles_; }
    float SizeOf(const Particle& particle) const;
    Color ColorOf(const Particle& particle) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    std::vector<Particle> particles_;
    float owed_ = 0;
    bool emitting_ = false;
};

}  // namespace engine
