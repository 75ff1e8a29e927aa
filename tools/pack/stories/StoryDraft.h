#pragma once

#include "content/model/ContentGraph.h"
#include "pack/stories/StoryCast.h"
#include "pack/support/YamlNode.h"

namespace dusk {

class PackFaults;

enum class BundleKind { Environment, Music, Sound, Actor };

struct WantedBundle {
    BundleKind Kind;
    const CastMember* Actor = nullptr;
    const Figure* Look = nullptr;
    /// The file and line of the first script entry that asked for it.
    std::string FirstWanted;
};

/// A line of a script, kept to be measured once the views are packed.
struct SpokenLine {
    const YamlNode* Source;
    ActorPosition Side;
    bool IsNamed;
    bool IsItalic;
};

/// One story while its script is turned into records. It does not move, as its parts refer to one another.
class StoryDraft {
public:
    /// Reads "story.yaml" and the chapters' files. Faults that leave the rest readable go to `faults`.
    StoryDraft(const std::filesystem::path& folder, const PackedMedia& media, PackFaults& faults);
    StoryDraft(const StoryDraft&) = delete;
    StoryDraft& operator=(const StoryDraft&) = delete;

    /// Enters the `ru` and `en` of `node` in the word tables, refusing a stray quotation mark in either.
    void AddWords(const std::string& id, const YamlNode& node);
    /// The same for a line of a scene, whose quotation marks go with its speaker's next lines and are checked with
    /// them.
    void AddSpokenWords(const std::string& id, const YamlNode& line);
    /// The same for a text that belongs to a record and is shown without being measured in a box; gives the id that
    /// it derives.
    std::string AddText(const std::string& ownerId, const YamlNode& node, std::size_t maxCharacters);

    /// Notes that the story needs the environment, music or sound that `name` names, and gives the bundle's name.
    std::string Want(BundleKind kind, const YamlNode& name);
    void WantViews(const CastMember& actor, const YamlNode& place);

    const PackedMedia& Media;
    PackFaults& Faults;
    const YamlNode Script;
    const StoryCast Cast;
    ScriptLabels ChapterLabels;
    /// In reading order.
    std::vector<YamlNode> ChapterScripts;

    ContentGraph Graph;
    std::map<std::string, WantedBundle> Bundles;
    std::vector<SpokenLine> Lines;
    /// The texts of `AddText`, in each language, whose characters are yet to be looked up in the fonts.
    std::vector<const YamlNode*> Unmeasured;

private:
    void Want(const std::string& name, const WantedBundle& bundle, const YamlNode& place);
};

} // namespace dusk
