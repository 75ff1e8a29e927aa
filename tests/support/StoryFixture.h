#pragma once

#include "content/model/ContentGraph.h"
#include "framework/injection/MonoDI.h"
#include "framework/signals/Signals.h"
#include "playerdata/DataHandler.h"
#include "support/GameFixture.h"
#include "support/RecordedReports.h"

namespace dusk {

/// Keeps the signals of one type that the current scene fires.
template <class Signal>
class SignalSpy final : public Object {
public:
    SignalSpy() { MonoDI::Instance->SignalBus().Sub(this, &SignalSpy::Note); }

    std::vector<Signal> Seen;

private:
    void Note(const Signal& signal) { Seen.push_back(signal); }
};

/// The real scene, cast and bundles of "Fourth" around a small plot that the test shapes before `Open`.
///
/// The plot has three chapters of three scenes of three lines by the heroine. An id tells the place ("c0", "c0s1",
/// "c0s1l2"), and a text is its own id in angle brackets.
class StoryFixture : public GameFixture {
protected:
    StoryFixture();

    /// Throws the plot away and builds it afresh.
    void NewPlot();
    Chapter& ChapterAt(const std::string& id) const;
    SceneDialog& SceneAt(const std::string& id) const;
    Sentence& Line(const std::string& id) const;
    /// A free answer that leads to the line after this one.
    Answer& AddAnswer(const std::string& lineId, const std::string& id) const;
    void AddText(const std::string& id) const;

    /// Loads the story scene on that line, and runs its first frame.
    void Open(const std::string& lineId = "c0s0l0");
    /// Sends a press the way the buttons and taps do.
    static void Press(const std::string& answerId = "");
    /// The line that the saved position resolves to.
    static std::string SavedLine();
    /// The target that finds the text of that id.
    static std::string TextOf(const std::string& id) { return "\"<" + id + ">\""; }
    static int PointsOf(const std::string& actorId) { return Player().ActorsPoints().Find(actorId)->CurrentPoints; }
    /// The first active object whose path ends so.
    static GameObject& Active(std::string_view pathEnding);

    Asset<ContentGraph> Story;
    RecordedReports* Reports = nullptr;
};

} // namespace dusk
