/*
 * Whichever setup ran last decides what a click does: call back with a chapter, or save a position
 * and load the menu.
 */
#include "story/admin/DebugButton.h"

#include "engine/scene/SceneManager.h"
#include "framework/SceneIndex.h"
#include "playerdata/DataHandler.h"

namespace dusk {

void DebugButton::Setup(const ContentGraph& contentGraph, std::string buttonName, ProgressData data) {
    _progressData = std::move(data);
    _storyId = contentGraph.StoryId;
    _isChapter = false;
    Text->SetText(std::move(buttonName));
}

void DebugButton::SetupAsChapter(const Chapter& chapter, ChapterAction onClick) {
    _chapter = &chapter;
    _callBack = std::move(onClick);
    _isChapter = true;
    Text->SetText(chapter.Name);
}

void DebugButton::OnClick() const {
    if (_isChapter) {
        // The admin panel's callback destroys the buttons of the list, this one included, so
        // nothing of the button is used afterwards.
        CallIfSet(_callBack, *_chapter);
        return;
    }
    DataHandler::SetSave(_storyId, _progressData);
    Scenes().Load(SceneName::MainMenu);
}

} // namespace dusk
