#pragma once

#include "engine/data/Asset.h"
#include "engine/scene/Component.h"
#include "framework/injection/Inject.h"

#include <vector>

namespace dusk {

class AudioClip;
class AudioSource;
class CanvasGroup;
class ContentGraph;
class ScrollHandler;

/// Shows one story's page at a time, and starts the stories.
class MainMenu final : public Component, public IInject {
public:
    Asset<AudioClip> MainMenuMusic;
    Ref<AudioSource> MainMenuAudioSource;
    /// The pages in the order of the story ids. Each carries a `MenuStoryView`.
    std::vector<Ref<CanvasGroup>> Stories;
    Asset<ContentGraph> Story1;
    Asset<ContentGraph> Story2;
    Asset<ContentGraph> Story3;
    Asset<ContentGraph> Story4;
    Asset<ContentGraph> Story5;
    Asset<ContentGraph> Story6;
    Asset<ContentGraph> Story7;
    Ref<dusk::ScrollHandler> ScrollHandler;

    void OnStart() override;

    /// Fades to that page; the carousel follows after `waitTime` seconds.
    void ShowStory(int index, float waitTime);
    void ShowStory1() { ShowStory(0, 0); }
    void ShowStory2() { ShowStory(1, 0); }
    void ShowStory3() { ShowStory(2, 0); }
    void ShowStory4() { ShowStory(3, 0); }
    void ShowStory5() { ShowStory(4, 0); }
    void ShowStory6() { ShowStory(5, 0); }
    void ShowStory7() { ShowStory(6, 0); }

    void LoadStory1() { LoadStory(Story1); }
    void LoadStory2() { LoadStory(Story2); }
    void LoadStory3() { LoadStory(Story3); }
    void LoadStory4() { LoadStory(Story4); }
    void LoadStory5() { LoadStory(Story5); }
    void LoadStory6() { LoadStory(Story6); }
    void LoadStory7() { LoadStory(Story7); }

    /// Moves the story's saved position past scenes that are flagged to be skipped. It stops at one that leads
    /// nowhere, and leaves the position alone when they form a cycle.
    static void CheckForIsIgnore(ContentGraph& contentGraph);

    static Routine Wait(float t, Action callBack) { return Delayed(t, std::move(callBack)); }

private:
    void OnDestroy() override;
    static void LoadStory(const Asset<ContentGraph>& story);

    BOOST_DESCRIBE_CLASS(MainMenu, (),
                         (MainMenuMusic, MainMenuAudioSource, Stories, Story1, Story2, Story3, Story4, Story5, Story6,
                          Story7, ScrollHandler, ShowStory1, ShowStory2, ShowStory3, ShowStory4, ShowStory5, ShowStory6,
                          ShowStory7, LoadStory1, LoadStory2, LoadStory3, LoadStory4, LoadStory5, LoadStory6,
                          LoadStory7),
                         (), ())
};

} // namespace dusk
