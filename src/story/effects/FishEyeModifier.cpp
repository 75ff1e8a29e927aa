/*
 * Moves a position from 0 to 1 over TotalTime seconds, then back and forth above PulseLow, and
 * blends the material's value from it.
 */
#include "story/effects/FishEyeModifier.h"

#include "engine/core/GameTime.h"
#include "engine/graphics/Material.h"
#include "engine/scene/GameObject.h"

namespace dusk {
namespace {

constexpr float PulseLow = 0.7f;
constexpr float PulseRestart = 0.701f;

} // namespace

void FishEyeModifier::Start() {
    _renderer = GetObject().GetComponent<SpriteRenderer>();
}

void FishEyeModifier::Update() {
    _currentTime += Time().Delta() / TotalTime * static_cast<float>(_sign);
    if (_currentTime >= 1) {
        _pump = true;
        _sign = -1;
        _currentTime = 1;
    } else if (_pump && _currentTime < PulseLow) {
        _sign = 1;
        // A position of 0.69 is lifted to 0.701, just above PulseLow, so the climb that follows
        // does not fall into this branch again.
        _currentTime = PulseRestart;
    }
    _renderer->SharedMaterial()->SetFloat(FishEyeUvAmount, Lerp(Values.x, Values.y, _currentTime));
}

} // namespace dusk
