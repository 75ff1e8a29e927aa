#include "story/routing/LoadingBar.h"

#include "engine/core/GameTime.h"
#include "playerdata/DataHandler.h"

#include <fmt/format.h>

#include <algorithm>

namespace dusk {

namespace {

/// How far the bar aims beyond the progress, and the part of the way it covers, for each second of a frame.
constexpr float Lead = 0.3f;
constexpr float Glide = 0.5f;

} // namespace

void LoadingBar::Start() {
    _textLocalization = Config->GetText("LoadingBar", DataHandler::CurrentLanguage());
}

void LoadingBar::Update() {
    LoadingText->SetText(fmt::format("{0} {1} MB/ {2} MB", _textLocalization, _sceneTransition->LoadedSize(),
                                     _sceneTransition->TotalSizeMB()));
    const float frame = Time().Delta();
    const float target = _sceneTransition->Progress + Lead * frame;
    _current = Lerp(_current, target, std::min(Glide * frame, 1.0f));
    Image->SetFillAmount(_current);
}

} // namespace dusk
