#pragma once

#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"

#include <optional>

namespace dusk {

struct UiProgressData {
    bool IsActiveView = false;
    /// From 0 to 1.
    float ProgressProc = 0;
    int CurrentLevel = 0;
    int NextLevel = 0;
};
BOOST_DESCRIBE_STRUCT(UiProgressData, (), (IsActiveView, ProgressProc, CurrentLevel, NextLevel))

/// A bar between two level numbers. Its fill is authored at full length.
class UiProgressViewBar final : public Component {
public:
    void UpdateData(const UiProgressData& data);

private:
    void Awake() override { MeasureOnce(); }
    /// A bar on a hidden panel gets data before it wakes, and must not take its shortened fill for the full one.
    void MeasureOnce();

    Ref<Label> _currentLevelText;
    Ref<Label> _nextLevelText;
    Ref<Transform> _bar;
    std::optional<float> _totalBarLength;

    BOOST_DESCRIBE_CLASS(UiProgressViewBar, (), (), (), (_currentLevelText, _nextLevelText, _bar))
};

/// The panel that holds a level progress bar.
class UiProgressView final : public Component {
public:
    void SignalOnEvent(const UiProgressData& data);

private:
    Ref<GameObject> _panel;
    Ref<UiProgressViewBar> _viewBar;

    BOOST_DESCRIBE_CLASS(UiProgressView, (), (), (), (_panel, _viewBar))
};

} // namespace dusk
