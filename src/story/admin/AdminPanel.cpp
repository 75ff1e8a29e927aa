/*
 * Builds an admin's jump list and a text of saved points from the loaded content and the player's
 * data. The list has two levels: a chapter button calls back into the panel, which replaces the
 * chapters with that chapter's scenes, and a scene button then acts on its own. Both levels go
 * through `OpenList`, which checks for an admin and clears the old buttons, before `AddButton`
 * fills the list again.
 */
#include "story/admin/AdminPanel.h"

#include "playerdata/DataBaseProxy.h"
#include "story/admin/DebugButton.h"

#include <fmt/format.h>

namespace dusk {

void AdminPanel::Awake() {
    Scroll->SetActive(false);
    HideDebugStats();
}

// Hiding comes before the admin check, so a player who is no admin is left with no old text. Each
// actor adds a line such as "Ann: 3"; saved points whose id matches no known actor are left out.
void AdminPanel::ShowDebugStats() const {
    HideDebugStats();
    if (!DataBaseProxy::Instance().IsAdmin()) {
        return;
    }
    std::string text =
        fmt::format("Is Available: {} \n", _content->GetChapter(_dataHandler->Save().CurrentChapter)->IsAvailable);
    for (const ActorAccumulator& entry : DataHandler::GetActorPointsRuntime(_content->StoryId()).AllData) {
        if (const Actor* actor = _dataHandler->AllActors->Find(entry.Id)) {
            text += fmt::format("{}: {}\n", actor->Name, entry.CurrentPoints);
        }
    }
    DebugImageBack->GetObject().SetActive(true);
    DebugText->SetText(std::move(text));
}

void AdminPanel::HideDebugStats() const {
    DebugImageBack->GetObject().SetActive(false);
    DebugText->SetText("");
}

void AdminPanel::ShowAllChapters() {
    if (!OpenList()) {
        return;
    }
    for (const Chapter& chapter : _content->ContentGraph().Chapters()) {
        // A click opens the scenes of that chapter. `Weak` ties the callback to the panel, because
        // the button holds it for later.
        AddButton().SetupAsChapter(chapter, Weak(this, std::bind_front(&AdminPanel::ShowDebugInternal, this)));
    }
}

void AdminPanel::ShowDebugInternal(const Chapter& chapter) const {
    if (!OpenList()) {
        return;
    }
    for (const SceneDialog& scene : chapter.SceneDialogs()) {
        // A scene without sentences still gets a button, with an empty sentence id in its
        // position. The label joins both names, so chapter "One" and scene "Park" give "One
        // :Park".
        const std::string sentenceId = scene.Sentences().IsEmpty() ? "" : scene.Sentences().Front().Id;
        AddButton().Setup(_content->ContentGraph(), chapter.Name + " :" + scene.Name,
                          {chapter.Id, scene.Id, sentenceId});
    }
}

void AdminPanel::CloseDebugInternal() const {
    Scroll->SetActive(false);
    // `Scroll` has just been switched off, so inactive objects are searched too; otherwise buttons
    // beneath it would be missed and pile up in the next list.
    for (const auto* button : RootDebug->GetObject().GetComponentsInChildren<DebugButton>(Search::IncludeInactive)) {
        button->GetObject().Destroy();
    }
}

bool AdminPanel::OpenList() const {
    if (!DataBaseProxy::Instance().IsAdmin()) {
        return false;
    }
    // Closing also switches `Scroll` off, so it has to come before the line that switches it on.
    CloseDebugInternal();
    Scroll->SetActive(true);
    return true;
}

DebugButton& AdminPanel::AddButton() const {
    // The parent must stay the object that `CloseDebugInternal` searches, or old buttons would
    // outlive their list. The prefab's object itself has to carry the `DebugButton`.
    return *DebugButtonPrefab->Instantiate(RootDebug->GetObject()).GetComponent<DebugButton>();
}

} // namespace dusk
