/*
 * Writes a speaker's name and sentence into their labels, fading them in for a new speaker.
 * `Conceal` hides the old content while the text is looked up, and `Show` then fills the labels,
 * makes them visible and has the layout refreshed over the next moments.
 */
#include "story/views/DialogSentenceView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Layout.h"

namespace dusk {
namespace {

constexpr float NameDelay = 0.1f;
constexpr float NameDuration = 0.2f;
constexpr float LayoutPause = 0.2f;
constexpr float LayoutSettling = 1;

} // namespace

void DialogSentenceView::Show(std::string actorName, std::string sentenceText, bool ignoreAnimation,
                              Asset<Font> fontAsset, bool isItalic, bool isCenter) {
    _sentence->SetFont(std::move(fontAsset));
    _sentence->SetItalic(isItalic);
    _sentence->SetAlign(isCenter ? TextAlign::Center : TextAlign::Left);
    _sentence->SetText(std::move(sentenceText));
    _actor->SetText(std::move(actorName));
    // A fade left from the last sentence would otherwise go on changing the alpha set below.
    _sentence->KillTweens();
    _actor->KillTweens();

    VerticalLayout& layout = *GetObject().GetComponent<VerticalLayout>();
    layout.SetEnabled(false);
    layout.SetEnabled(true);
    StartRoutine(RefreshLayout(&layout));

    const float alpha = ignoreAnimation ? 1 : 0;
    _sentence->SetAlpha(alpha);
    _actor->SetColor(Color::White().WithAlpha(alpha));
    if (!ignoreAnimation) {
        // With the default values the name is full after 0.3 seconds and the text after 0.5.
        _sentence->FadeTo(1, TextDuration).SetDelay(Delay);
        _actor->FadeTo(1, NameDuration).SetDelay(NameDelay);
    }
}

void DialogSentenceView::Conceal(bool isSameSpeaker) {
    _sentence->KillTweens();
    _sentence->SetAlpha(0);
    // The same speaker's name stays visible, as it does not change.
    if (!isSameSpeaker) {
        _actor->KillTweens();
        _actor->SetAlpha(0);
    }
}

// Counted from `Show`, the layout goes off at 0.2 seconds, on at 0.4 and is confirmed on at 1.4.
Routine DialogSentenceView::RefreshLayout(Component* layout) {
    co_await Seconds(LayoutPause);
    layout->SetEnabled(false);
    co_await Seconds(LayoutPause);
    layout->SetEnabled(true);
    co_await Seconds(LayoutSettling);
    layout->SetEnabled(true);
}

} // namespace dusk
