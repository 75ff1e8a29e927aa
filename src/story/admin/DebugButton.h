#pragma once

#include "content/model/ContentGraph.h"
#include "content/model/ProgressData.h"
#include "engine/ui/Label.h"

namespace dusk {

/// One entry of the admin panel's list: a chapter to look into, or a position to jump to.
class DebugButton final : public Component {
public:
    using ChapterAction = std::function<void(const Chapter&)>;

    Ref<Label> Text;

    /// A click saves the position, whether or not its chapter is unlocked, and opens the main menu.
    void Setup(const ContentGraph& contentGraph, std::string buttonName, ProgressData data);
    void SetupAsChapter(const Chapter& chapter, ChapterAction onClick);
    void OnClick() const;

private:
    ProgressData _progressData;
    std::string _storyId;
    ChapterAction _callBack;
    bool _isChapter = false;
    Ref<const Chapter> _chapter;

    BOOST_DESCRIBE_CLASS(DebugButton, (), (Text, OnClick), (), ())
};

} // namespace dusk
