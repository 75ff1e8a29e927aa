/*
 * Fades a gray scale, a black vignette and a red one over the camera's picture. The
 * OnGrayScaleEffect signal, and shortly after the start the saved sentence, only set on/off
 * targets. Update then moves a strength for each effect toward its target and writes it through a
 * curve into the material, and OnRenderImage draws the picture with that material.
 */
#include "story/effects/CameraPostProssesBuildIn.h"

#include "engine/core/GameTime.h"
#include "engine/graphics/Screen.h"
#include "framework/injection/MonoDI.h"

namespace dusk {
namespace {

constexpr float FirstLookDelay = 0.1f;
/// An effect that comes this soon is the one the scene opens on, and does not blend in.
constexpr std::chrono::seconds OpeningTime(1);

// The clamp makes a strength land on exactly 0 or 1, and IsEffectOn relies on the exact 0. With a
// step of 0.008, 0.996 becomes 1 and not 1.004.
void Blend(float& power, bool isOn, float step) {
    power = std::clamp(power + (isOn ? step : -step), 0.0f, 1.0f);
}

} // namespace

void CameraPostProssesBuildIn::Start() {
    _material = Config->AllEffects;
    // The order matters: a missing material or shader ends the test before it is dereferenced.
    _isSupported = _material && _material->Shader && _material->Shader->IsSupported() && Display().SupportsImageEffects;
    _startScene = Now();
    MonoDI::Instance->FixDependencies({this});
}

// Runs a second time after the component injects itself. The handler then hears each signal twice, and sets the same
// targets both times.
void CameraPostProssesBuildIn::OnStart() {
    _signal->Sub(this, &CameraPostProssesBuildIn::OnGrayScale);
    // Calls SetTargets and not OnGrayScale, so the saved sentence's effects blend in and never
    // jump to full strength.
    After(FirstLookDelay, [this] {
        const Sentence& sentence = *_content->GetSentence(_data->Save());
        SetTargets({sentence.IsGrayScale, sentence.IsPartGrayScale, sentence.IsVignette, sentence.IsVignetteRed});
    });
}

void CameraPostProssesBuildIn::OnDestroy() {
    if (_signal) {
        _signal->UnSub(this, &CameraPostProssesBuildIn::OnGrayScale);
    }
}

void CameraPostProssesBuildIn::OnGrayScale(OnGrayScaleEffect obj) {
    SetTargets(obj);
    // The red vignette is cut off at once, while the other effects fade out.
    if (!obj.IsVignetteRed) {
        _powerVignetteRed = 0;
    }
    // A signal 0.5 s after Start puts the effects it switches on straight to 1. Those it switches
    // off keep their strength and fade, and the red vignette blends in even now.
    if (Now() - _startScene < OpeningTime) {
        _powerVignette = obj.IsVignette ? 1 : _powerVignette;
        _powerGrayScale = WantsGray() ? 1 : _powerGrayScale;
    }
}

void CameraPostProssesBuildIn::SetTargets(const OnGrayScaleEffect& effects) {
    _isGrayFullScale = effects.IsFullGrayScale;
    _isGrayScalePart = effects.IsPartGrayScale;
    _isVignette = effects.IsVignette;
    _isVignetteRed = effects.IsVignetteRed;
}

void CameraPostProssesBuildIn::Update() {
    // Unscaled time keeps the blend at the same pace when game time is slowed or stopped. At 0.4 a
    // second a full blend takes 2.5 s.
    const float step = Config->SpeedTransition * Time().UnscaledDelta();
    Blend(_powerVignette, _isVignette, step);
    Blend(_powerVignetteRed, _isVignetteRed, step);
    Blend(_powerGrayScale, WantsGray(), step);
    if (_material) {
        _material->SetFloat(PowerGrayScale, Config->_grayCurve.Evaluate(_powerGrayScale));
        _material->SetFloat(PowerVignetteBlack, Config->_vignetteCurve.Evaluate(_powerVignette));
        _material->SetFloat(PowerVignetteRed, Config->_vignetteRedCurve.Evaluate(_powerVignetteRed));
    }
}

// Goes by the strengths and not the targets, so an effect that was switched off still counts until
// it has faded out.
bool CameraPostProssesBuildIn::IsEffectOn() const {
    return _isSupported && (_powerGrayScale > 0 || _powerVignette > 0 || _powerVignetteRed > 0);
}

void CameraPostProssesBuildIn::OnRenderImage(RenderTexture& source, RenderTexture& destination) {
    Blit(source, destination, _isSupported ? _material.Get() : nullptr);
}

} // namespace dusk
