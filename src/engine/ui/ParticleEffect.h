#pragma once

#include "engine/data/Asset.h"
#include "engine/graphics/Picture.h"
#include "engine/ui/Graphic.h"

#include <vector>

namespace dusk {

/// A burst of sparks that fly out from the object's origin, fall and fade. Between bursts it draws nothing.
class ParticleEffect final : public Graphic {
public:
    ParticleEffect() : Graphic(false) {}

    /// Starts a burst in place of any that is running. Does nothing on a hidden object.
    void Play();
    void Stop();
    bool IsPlaying() const { return !_particles.empty(); }

    void Draw(const Painter& painter) const override;

private:
    struct Particle {
        Vec2 Velocity;
        float Size;
        float Lifetime;
        /// In radians a second.
        float Spin;
    };

    void Update() override;
    void OnDisable() override { Stop(); }

    /// Without one the sparks are squares.
    Asset<Picture> _sprite;
    int _count = 24;
    /// The most that a spark gets of each, in canvas units and seconds.
    float _speed = 600;
    float _lifetime = 1;
    float _size = 48;
    float _gravity = 600;
    std::vector<Particle> _particles;
    float _age = 0;

    BOOST_DESCRIBE_CLASS(ParticleEffect, (Graphic), (Play, Stop), (),
                         (_sprite, _count, _speed, _lifetime, _size, _gravity))
};

} // namespace dusk
