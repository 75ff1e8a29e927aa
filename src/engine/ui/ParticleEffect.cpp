#include "engine/ui/ParticleEffect.h"

#include "engine/core/GameTime.h"
#include "engine/core/Random.h"
#include "engine/graphics/DrawList.h"

#include <numbers>

namespace dusk {
namespace {

constexpr float FullTurn = 2 * std::numbers::pi_v<float>;
/// The least that a spark gets of the effect's speed, and of its size and lifetime.
constexpr float LeastSpeed = 0.3f;
constexpr float LeastShare = 0.55f;

Vec2 Direction(float angle) {
    return {std::cos(angle), std::sin(angle)};
}

} // namespace

void ParticleEffect::Play() {
    Stop();
    RandomSource& random = Random();
    for (int i = 0; IsLive() && i < _count; ++i) {
        const Vec2 direction = Direction(random.Range(0.0f, FullTurn));
        _particles.push_back({direction * _speed * random.Range(LeastSpeed, 1.0f),
                              _size * random.Range(LeastShare, 1.0f), _lifetime * random.Range(LeastShare, 1.0f),
                              random.Range(-FullTurn, FullTurn) / 2});
    }
}

void ParticleEffect::Stop() {
    _age = 0;
    if (IsPlaying()) {
        _particles.clear();
        NoteVisualChange();
    }
}

void ParticleEffect::Update() {
    if (IsPlaying()) {
        _age += Time().Delta();
        std::erase_if(_particles, [this](const Particle& particle) { return particle.Lifetime <= _age; });
        NoteVisualChange();
    }
}

void ParticleEffect::Draw(const Painter& painter) const {
    if (!IsPlaying() || (_sprite && _sprite->IsBroken())) {
        return;
    }
    const Vec2 shape = _sprite ? Vec2(_sprite->Size()) / static_cast<float>(_sprite->Size().y) : Vec2(1);
    const Vec2 pixels = shape * _size * painter.PixelsPerUnit;
    painter.List.Begin({.Sprite = _sprite.Shared(), .WantedSize = pixels, .ShownSize = pixels, .Clip = painter.Clip});
    const Color color = GetColor() * painter.Tint;
    for (const Particle& particle : _particles) {
        const float spent = _age / particle.Lifetime;
        // The spark slows evenly, and has lost its own speed at the end of its life.
        const Vec2 position = particle.Velocity * _age * (1 - spent / 2) - Vec2(0, _gravity * _age * _age / 2);
        const Vec2 right = Direction(particle.Spin * _age) * particle.Size;
        const Affine place{right, {-right.y, right.x}, position};
        // Never wholly opaque, as scattered quads must not be taken to cover their bounds.
        const float fade = 0.99f * (1 - spent * spent);
        painter.List.AddQuad(painter.ToPixels * place, {-shape / 2.0f, shape}, WholeTexture,
                             color.WithAlpha(color.A * fade));
    }
}

} // namespace dusk
