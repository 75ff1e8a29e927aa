/*
 * Checks a compiled chapter as a graph whose places are scenes, sentences and one shared place for
 * everything outside. Two searches are made: forwards from the first scene for what is read, and
 * backwards from the outside for what can still finish. A line that is read but cannot finish is a
 * dead end; one that is not read is unreachable. Places are views of the ids in the chapter, so it
 * must stay unchanged meanwhile, and a scene and a sentence must not share an id.
 */
#include "pack/stories/ChapterFlow.h"

#include "content/model/Chapter.h"
#include "pack/support/YamlNode.h"

#include <unordered_map>
#include <unordered_set>

namespace dusk {
namespace {

/// A place is the id of a scene or of a sentence, or this: anywhere outside the chapter.
constexpr std::string_view Outside;

using Places = std::vector<std::string_view>;
using Links = std::unordered_map<std::string_view, Places>;

// Branches replace the plain exit altogether when the scene moves by points.
Places AfterScene(const SceneDialog& scene) {
    if (!scene.ActorsPointAccumulator.IsMoveToProgress) {
        return {scene.IsLast || scene.MoveToNextChapter ? Outside : scene.NextId};
    }
    Places places;
    for (const ActorAccumulator& branch : scene.ActorsPointAccumulator.AllData) {
        places.push_back(branch.MoveToNextChapter ? Outside : branch.ProgressData.CurrentScene);
    }
    return places;
}

// Answers take precedence: a sentence that has them is left through them alone, even if it is the
// last of its scene.
Places AfterSentence(const Sentence& sentence, const SceneDialog& scene) {
    if (sentence.Answers().IsEmpty()) {
        return sentence.IsLast ? AfterScene(scene) : Places{sentence.NextSentence};
    }
    Places places;
    for (const Answer& answer : sentence.Answers()) {
        const std::string& inside = answer.MoveToNextScene ? answer.NextScene : answer.NextSentence;
        places.push_back(answer.IsEnd || answer.MoveToNextChapter ? Outside : inside);
    }
    return places;
}

Links LinksOf(const Chapter& chapter) {
    Links links;
    for (const SceneDialog& scene : chapter.SceneDialogs()) {
        // A skipped scene passes straight on to what follows it. Any other begins with its first
        // sentence, so it must have one.
        links[scene.Id] = scene.IsIgnore ? AfterScene(scene) : Places{scene.Sentences().Front().Id};
        for (const Sentence& sentence : scene.Sentences()) {
            links[sentence.Id] = AfterSentence(sentence, scene);
        }
    }
    return links;
}

Links Reversed(const Links& links) {
    Links reversed;
    for (const auto& [from, places] : links) {
        for (const std::string_view to : places) {
            reversed[to].push_back(from);
        }
    }
    return reversed;
}

// Takes its own copy of the links, since `[]` adds an empty entry for a place that leads nowhere,
// such as the outside. A place is opened only when first reached, so loops end.
std::unordered_set<std::string_view> Reachable(std::string_view start, Links links) {
    std::unordered_set<std::string_view> reached{start};
    for (Places open{start}; !open.empty();) {
        const Places& following = links[open.back()];
        open.pop_back();
        for (const std::string_view place : following) {
            if (reached.insert(place).second) {
                open.push_back(place);
            }
        }
    }
    return reached;
}

} // namespace

void CheckChapterFlow(const Chapter& chapter, const YamlNode& scenes) {
    Links links = LinksOf(chapter);
    // Needs the links intact, so it comes before the search that moves them away.
    const auto leadsOut = Reachable(Outside, Reversed(links));
    const auto isRead = Reachable(chapter.SceneDialogs().Front().Id, std::move(links));

    // Everything before a loop with no way out is stuck as well, but the last such line is the one to mend.
    const YamlNode* stuck = nullptr;
    const YamlNode* unread = nullptr;
    auto sceneNode = scenes.Entries().begin();
    for (const SceneDialog& scene : chapter.SceneDialogs()) {
        // Script and chapter are walked side by side: one node per scene and one per sentence, in
        // the same order.
        auto line = (*sceneNode++)["lines"].Entries().begin();
        for (const Sentence& sentence : scene.Sentences()) {
            if (isRead.contains(sentence.Id)) {
                // With lines A, B, C where A leads to B, B to C and C back to B, none gets out;
                // `stuck` passes from A to B and ends at C.
                stuck = leadsOut.contains(sentence.Id) ? stuck : &*line;
            } else if (!unread && !scene.IsIgnore) {
                // Keeps the first unread line. Lines of a skipped scene are meant to go unread and
                // do not count.
                unread = &*line;
            }
            ++line;
        }
    }
    if (stuck) {
        stuck->Fail("dead end: the chapter cannot be finished from here");
    }
    if (unread) {
        unread->Fail("nothing leads to this line");
    }
}

} // namespace dusk
