/*
 * Declares the camera effect and its settings. Four flags hold what the current sentence asks for,
 * and three strengths follow them over time, since the full and the partial gray scale share one.
 * The settings supply the material, a curve for each strength and the speed of the blend.
 */
#pragma once

#include "content/ContentContainer.h"
#include "engine/core/WallClock.h"
#include "engine/graphics/Curve.h"
#include "engine/graphics/ImageEffect.h"
#include "engine/graphics/Material.h"
#include "framework/injection/Inject.h"
#include "framework/signals/SignalBus.h"
#include "framework/signals/Signals.h"
#include "playerdata/DataHandler.h"

namespace dusk {

struct CameraPostProssesBuildInConfig {
    Asset<Material> AllEffects;
    /// From a strength of 0 to 1 to the material's value.
    Curve _grayCurve;
    Curve _vignetteCurve;
    Curve _vignetteRedCurve;
    /// Strength a second.
    float SpeedTransition = 0.4f;
};
BOOST_DESCRIBE_STRUCT(CameraPostProssesBuildInConfig, (),
                      (AllEffects, _grayCurve, _vignetteCurve, _vignetteRedCurve, SpeedTransition))

/// Blends the gray scale and the two vignettes of the sentence in and out over the camera's picture.
class CameraPostProssesBuildIn final : public Component, public IInject, public IImageEffect {
public:
    // Update writes to the material under these names, so its shader has to use the same ones.
    static inline const std::string PowerGrayScale = "_PowerGrayScale";
    static inline const std::string PowerVignetteBlack = "_PowerVignetteBlack";
    static inline const std::string PowerVignetteRed = "_PowerVignetteRed";

    Asset<CameraPostProssesBuildInConfig> Config;

    void OnStart() override;
    bool IsEffectOn() const override;
    void OnRenderImage(RenderTexture& source, RenderTexture& destination) override;

private:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnGrayScale(OnGrayScaleEffect obj);
    void SetTargets(const OnGrayScaleEffect& effects);
    // Either kind of gray scale drives the same strength, so going from one to the other causes no
    // dip.
    bool WantsGray() const { return _isGrayFullScale || _isGrayScalePart; }

    In<SignalBus> _signal;
    In<DataHandler> _data;
    In<ContentContainer> _content;
    // The targets. SetTargets replaces all four together, so an effect that a signal leaves out is
    // switched off.
    bool _isGrayFullScale = false;
    bool _isGrayScalePart = false;
    bool _isVignette = false;
    bool _isVignetteRed = false;
    // Strengths from 0 to 1, before the curves are applied. They trail the flags above.
    float _powerGrayScale = 0;
    float _powerVignette = 0;
    float _powerVignetteRed = 0;
    DateTime _startScene;
    Asset<Material> _material;
    // Settled once in Start. While it is false, IsEffectOn answers false whatever the strengths
    // are.
    bool _isSupported = false;

    BOOST_DESCRIBE_CLASS(CameraPostProssesBuildIn, (), (Config), (), (_signal, _data, _content))
};

} // namespace dusk
