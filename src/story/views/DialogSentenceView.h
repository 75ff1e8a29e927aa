#pragma once

#include "content/text/Language.h"
#include "engine/ui/Label.h"

namespace dusk {

/// The speaker's name and the text of one slot of an actor view.
class DialogSentenceView final : public Component {
public:
    float TextDuration = 0.3f;
    float Delay = 0.2f;

    Label& Sentence() const { return *_sentence; }
    Label& Actor() const { return *_actor; }

    /// With `ignoreAnimation` both appear at once.
    void Show(std::string actorName, std::string sentenceText, bool ignoreAnimation, Asset<Font> fontAsset,
              bool isItalic, bool isCenter);
    /// Keeps the old text, and a new speaker's name, from being seen until the next `Show`.
    void Conceal(bool isSameSpeaker);

private:
    static Routine RefreshLayout(Component* layout);

    Ref<Label> _sentence;
    Ref<Label> _actor;

    BOOST_DESCRIBE_CLASS(DialogSentenceView, (), (TextDuration, Delay), (), (_sentence, _actor))
};

} // namespace dusk
