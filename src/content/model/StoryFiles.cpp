/*
 * Turns a story into a map of named JSON configs. The story is first written as one JSON tree;
 * then its parts are moved into files of their own, innermost first, each leaving its name behind,
 * which is the form ContentList reads back on demand.
 */
#include "content/model/StoryFiles.h"

#include "content/model/ContentGraph.h"
#include "content/text/LetterCase.h"
#include "engine/data/AssetLoading.h"

#include <fmt/format.h>

namespace dusk {
namespace {

// Shared by the writer and GraphConfigName so that both agree on names: story "Ab1" gives
// "stories/ab1/".
std::string ConfigFolder(const std::string& storyId) {
    return "stories/" + ToLower(storyId) + "/";
}

class StoryWriter {
public:
    explicit StoryWriter(const std::string& storyId) : _folder(ConfigFolder(storyId)) {}

    std::map<std::string, Json> Write(const ContentGraph& story) && {
        Json graph = ToJson(story);
        SplitChapters(graph["_chapters"]);
        graph["_paidAnswers"] = AddFile("paid-answers", story.PaidAnswerIds());
        graph["AllActors"] = AddFile("actors", ToJson(*story.AllActors));
        graph["CosmeticsConfig"] = AddFile("cosmetics", ToJson(*story.CosmeticsConfig));
        Json tables = Json::array();
        for (const Asset<Language>& language : story.Languages) {
            tables.push_back(AddWordTable(*language));
        }
        graph["Languages"] = std::move(tables);
        // Moves the graph away, so each part has to be replaced by its name before this.
        AddFile("graph", std::move(graph));
        AddFile("bundles", Json{{"StoryId", story.StoryId}});
        return std::move(_files);
    }

private:
    /// Gives the name that stands in for the contents.
    std::string AddFile(const std::string& name, Json contents) {
        // An already used name would keep its earlier contents, so names must be unique within a
        // story.
        return _files.emplace(_folder + name, std::move(contents)).first->first;
    }

    /// Moves a list of the record, if it has one, to a file of its own.
    void MoveOut(Json& record, const char* field, const std::string& name) {
        // The list codec leaves out fields that equal their default, so a record with an empty
        // list has no such field and gets no file.
        if (const auto list = record.find(field); list != record.end()) {
            *list = AddFile(name, std::move(*list));
        }
    }

    void SplitChapters(Json& chapters) {
        for (int number = 1; Json & chapter : chapters) {
            const std::string folder = fmt::format("chapter-{}", number++);
            // Indexing a missing field would create a null one, which MoveOut would then write to
            // a file.
            if (chapter.contains("_sceneDialogs")) {
                for (int sceneNumber = 1; Json & scene : chapter["_sceneDialogs"]) {
                    // The number advances even for a scene without sentences: if the second of
                    // three has none, the files are scene-1 and scene-3.
                    MoveOut(scene, "_sentences", fmt::format("{}/scene-{}", folder, sceneNumber++));
                }
            }
            // Has to follow the loop: once the scenes are replaced by a name, their sentences can
            // no longer be reached from here.
            MoveOut(chapter, "_sceneDialogs", folder + "/scenes");
        }
    }

    std::string AddWordTable(const Language& language) {
        const std::string folder = "words-" + ToLower(language.Id);
        Json pageNames = Json::array();
        for (const std::vector<Word>& page : WordList::Paginate(language.Words())) {
            // The size is read before the push, so pages count from 1, as in "words-en/page-1".
            pageNames.push_back(AddFile(fmt::format("{}/page-{}", folder, pageNames.size() + 1), ToJson(page)));
        }
        Json table = ToJson(language);
        table["_list"] = Json{{WordList::PagesKey, std::move(pageNames)}};
        return AddFile(folder + "/table", std::move(table));
    }

    std::string _folder;
    std::map<std::string, Json> _files;
};

} // namespace

std::string GraphConfigName(const std::string& storyId) {
    return ConfigFolder(storyId) + "graph";
}

std::map<std::string, Json> ToConfigFiles(const ContentGraph& story) {
    return StoryWriter(story.StoryId).Write(story);
}

} // namespace dusk
