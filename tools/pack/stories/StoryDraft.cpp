/*
 * Turns a story's script folder into the records and word tables of a `ContentGraph`, and gathers
 * what later steps need. The constructor loads the scripts and makes one word table for each
 * script language, which the `Add` methods then fill. `Want` and `WantViews` note in `Bundles` the
 * assets that the story asks for, and `AddText` leaves in `Unmeasured` the texts that
 * `CheckTextFit` looks up later.
 */
#include "pack/stories/StoryDraft.h"

#include "content/StoryIds.h"
#include "content/text/LetterCase.h"
#include "pack/resources/PackedMedia.h"
#include "pack/stories/QuotationMarks.h"
#include "pack/support/ScriptLanguages.h"

#include <fmt/format.h>

namespace dusk {
namespace {

constexpr const char* StoryFont = "serif";

// Runs before `Cast` is built, so an unknown id or a misnamed folder is refused before any actor
// is read.
YamlNode LoadScript(const std::filesystem::path& folder) {
    YamlNode script = YamlNode::Load(folder / "story.yaml");
    script.AllowOnly({"id", "title", "complete", "inDevelopment", "actors", "outfits", "hair", "chapters"});
    const YamlNode& id = script["id"];
    if (StoryIndexOf(id.Text()) < 0) {
        id.Fail(fmt::format("expected one of {}", fmt::join(StoryIds, ", ")));
    }
    if (ToLower(id.Text()) != folder.filename()) {
        id.Fail("the story's folder must be named as its id, in small letters");
    }
    return script;
}

const char* KindName(BundleKind kind) {
    switch (kind) {
    case BundleKind::Environment:
        return "environment";
    case BundleKind::Music:
        return "music";
    case BundleKind::Sound:
        return "sound";
    case BundleKind::Actor:
        return "actor";
    }
    // Reached only by a value outside the enumeration. The switch has no default, so a compiler
    // can warn here when a kind is added.
    return "";
}

std::size_t CountCharacters(const std::string& utf8) {
    // Counts the bytes that do not continue a character, which in UTF-8 have the form 10xxxxxx:
    // "é" is C3 A9 and counts once, for C3.
    return std::ranges::count_if(utf8, [](char byte) { return (byte & 0xC0) != 0x80; });
}

} // namespace

// `Cast` and `ChapterLabels` read `Script`, so it must stay declared before them in the class.
StoryDraft::StoryDraft(const std::filesystem::path& folder, const PackedMedia& media, PackFaults& faults)
    : Media(media),
      Faults(faults),
      Script(LoadScript(folder)),
      Cast(Script, media),
      ChapterLabels("chapter", Script["id"].Text()) {
    for (const YamlNode& chapter : Script["chapters"].Items()) {
        ChapterLabels.Add(chapter.Text(), chapter);
        const std::filesystem::path file = folder / (chapter.Text() + ".yaml");
        if (!std::filesystem::exists(file)) {
            chapter.Fail("there is no file " + file.filename().string());
        }
        ChapterScripts.push_back(YamlNode::Load(file));
    }
    if (ChapterScripts.empty()) {
        Script["chapters"].Fail("a story needs a chapter");
    }

    Graph.StoryId = Script["id"].Text();
    Graph.StoryName = Script["title"]["en"].Text();
    Graph.DefaultCharaterId = MainActorId;
    Graph.IsStoryContentFull = Script.BoolOr("complete", false);
    Graph.IsInDev = Script.BoolOr("inDevelopment", false);
    Graph.AllActors = std::make_shared<AllActors>(Cast.Roster);
    Graph.CosmeticsConfig = std::make_shared<CosmeticsConfig>(Cast.Wardrobe);
    for (const ScriptLanguage& language : ScriptLanguages) {
        Language& table = *Graph.Languages.emplace_back(std::make_shared<Language>());
        table.Id = language.Code;
        // The handle carries only the name; `CheckTextFit` finds the font by it.
        table.FontAsset = NamedAsset<Font>(StoryFont);
    }
}

void StoryDraft::AddWords(const std::string& id, const YamlNode& node) {
    for (const ScriptLanguage& language : ScriptLanguages) {
        // Both languages are checked before either is entered, so a refused text leaves no half
        // entry.
        CheckQuotationMarks(node[language.Key]);
    }
    AddSpokenWords(id, node);
}

void StoryDraft::AddSpokenWords(const std::string& id, const YamlNode& line) {
    for (const ScriptLanguage& language : ScriptLanguages) {
        Graph.FindLanguage(language.Code)->UpdateText(id, line[language.Key].ShownText());
    }
}

std::string StoryDraft::AddText(const std::string& ownerId, const YamlNode& node, std::size_t maxCharacters) {
    for (const ScriptLanguage& language : ScriptLanguages) {
        const YamlNode& text = node[language.Key];
        // The limit itself is allowed: with room for 30, a text of 30 passes and one of 31 is
        // refused.
        if (const std::size_t count = CountCharacters(text.ShownText()); count > maxCharacters) {
            text.Fail(fmt::format("{} characters, where there is room for {}", count, maxCharacters));
        }
        // Compares addresses, not words: a node entered for several owners is looked up once,
        // while equal texts at two places are both kept. The nodes must stay where they are until
        // `CheckTextFit` has read them.
        if (std::ranges::find(Unmeasured, &text) == Unmeasured.end()) {
            Unmeasured.push_back(&text);
        }
    }
    // The id takes nothing from the words, only from the owner and the node's key.
    std::string id = ScriptLabels("text", ownerId).IdOf(node.Key());
    AddWords(id, node);
    return id;
}

// Any kind but environment and music is looked up among the sounds, so actors must go through
// `WantViews` instead.
std::string StoryDraft::Want(BundleKind kind, const YamlNode& name) {
    const auto& known = kind == BundleKind::Environment ? Media.Environments
                        : kind == BundleKind::Music     ? Media.Music
                                                        : Media.Sounds;
    if (!known.contains(name.Text())) {
        name.Fail(fmt::format("there is no {} \"{}\"", name.Key(), name.Text()));
    }
    if (name.Text() != ToLower(name.Text()) || name.Text().find('/') != std::string::npos) {
        name.Fail("a bundle's name has no capitals and no folder");
    }
    Want(name.Text(), {kind}, name);
    return name.Text();
}

void StoryDraft::WantViews(const CastMember& actor, const YamlNode& place) {
    for (const CastView& view : actor.Views) {
        Want(view.Bundle, {BundleKind::Actor, &actor, view.Look}, place);
    }
}

// The first request for a name decides its entry; a later one of the same kind and actor changes
// nothing. An environment "cafe" and then a music "cafe" differ in kind and are refused, as are
// two actors with one bundle name. Looks are not compared.
void StoryDraft::Want(const std::string& name, const WantedBundle& bundle, const YamlNode& place) {
    const auto [entry, isNew] = Bundles.try_emplace(name, bundle);
    const WantedBundle& held = entry->second;
    if (isNew) {
        entry->second.FirstWanted = place.Where();
    } else if (held.Kind != bundle.Kind || held.Actor != bundle.Actor) {
        place.Fail(fmt::format("the {} \"{}\" has the name of the {} at {}, and a story's actors, environments, "
                               "music and sounds share names",
                               KindName(bundle.Kind), name, KindName(held.Kind), held.FirstWanted));
    }
}

} // namespace dusk
