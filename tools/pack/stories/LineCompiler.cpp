/*
 * Turns one line of a scene's script into its `Sentence`, and records in the story draft what the
 * line needs from elsewhere: words, sounds, speakers' views and the staging of its text.
 * `CompileLine` makes a `LineCompiler` for a single line and runs `Compile`, whose readers each
 * handle a group of keys. The readers share the sentence, and some read what an earlier one stored
 * there, so their order matters. Labels are resolved to ids through the `ScriptLabels` of the
 * scene, chapter or wardrobe. `ReadAward` stands apart because routes award points in the same
 * way.
 */
#include "pack/stories/LineCompiler.h"

#include "pack/resources/PackedMedia.h"

#include <fmt/format.h>

namespace dusk {
namespace {

/// The base face, which has no overlay.
constexpr const char* NeutralEmotion = "Neutral";
constexpr std::size_t MaxMessage = 90;
constexpr std::size_t MaxPopup = 140;

// Lives for one `Compile` call and holds references alone, so the line, surroundings, sentence and
// draft must outlive it.
class LineCompiler {
public:
    LineCompiler(const YamlNode& line, const LineSurroundings& around, Sentence& sentence, StoryDraft& story)
        : _line(line), _around(around), _sentence(sentence), _story(story) {}

    // The order is part of the contract. `ReadSpeaker` records the italics that `ReadStaging`
    // sets, `ReadPopup` tests the `IsMessage` that `ReadMessage` sets, and `ReadAnswers` falls
    // back on the `NextSentence` settled just before it.
    void Compile() {
        _line.AllowOnly({"who", "emotion", "ru", "en", "next", "side", "fade", "italic", "centered", "effects",
                         "accessory", "sound", "haptic", "wear", "unlock", "wardrobe", "message", "popup", "answers"});
        _story.AddSpokenWords(_sentence.Id, _line);
        ReadStaging();
        ReadSpeaker();
        ReadWardrobe();
        ReadMessage();
        ReadPopup();
        if (const YamlNode* next = _line.Find("next")) {
            if (_sentence.IsLast) {
                next->Fail("a scene's last line always ends the scene");
            }
            // Replaces the link that the sentence got when it was put in the chain; without "next"
            // that link stays.
            _sentence.NextSentence = _around.Lines.Follow(*next);
        }
        ReadAnswers();
    }

private:
    void ReadStaging() {
        static const std::map<std::string, bool Sentence::*> effects = {{"gray", &Sentence::IsGrayScale},
                                                                        {"part-gray", &Sentence::IsPartGrayScale},
                                                                        {"vignette", &Sentence::IsVignette},
                                                                        {"red-vignette", &Sentence::IsVignetteRed}};
        for (const YamlNode& effect : _line.Optional("effects").Items()) {
            // The map gives a pointer to member, so each listed name switches on one flag. A new
            // effect needs just an entry here. Flags of effects that aren't listed are left
            // untouched.
            _sentence.*effect.OneOf(effects) = true;
        }
        // Or-ed, unlike the flags below: a fade that was set on the sentence before this call
        // survives a line that says nothing about it, or even says false.
        _sentence.IsFade |= _line.BoolOr("fade", false);
        _sentence.IsItalic = _line.BoolOr("italic", false);
        _sentence.IsCenter = _line.BoolOr("centered", false);
        _sentence.IsHaptic = _line.BoolOr("haptic", false);
        if (const YamlNode* sound = _line.Find("sound")) {
            _sentence.ExtraSoundId = _story.Want(BundleKind::Sound, *sound);
        }
    }

    void ReadSpeaker() {
        const YamlNode& who = _line["who"];
        const CastMember& speaker = _story.Cast.Member(who.Text(), who);
        _story.WantViews(speaker, who);
        _sentence.ActorId = speaker.Id;
        // The line's own side wins over the speaker's usual one, for this sentence alone.
        _sentence.ActorPosition = _line.Find("side") ? ReadSide(_line["side"]) : speaker.Side;
        _sentence.ActorEmotion = _line.TextOr("emotion", NeutralEmotion);
        _sentence.AccessoiriesId = _line.CountOr("accessory", 0);
        // A heroine with two looks has two views, and the player may have either, so the emotion
        // and accessory must exist in both.
        for (const CastView& view : speaker.Views) {
            CheckLook(view.Look);
        }
        // The record in `Lines` keeps a centered speaker centered whatever the line says. With a
        // speaker at Center and "side: left", the sentence gets Left but the record gets Center; a
        // speaker at Right with the same line gets Left in both.
        const bool isCentered = speaker.Side == ActorPosition::Center;
        _story.Lines.push_back(
            {&_line, isCentered ? speaker.Side : _sentence.ActorPosition, speaker.IsNamed, _sentence.IsItalic});
    }

    // Lists the choices for the error message. The neutral face comes first and is there even
    // without a figure, as it needs no overlay.
    static std::vector<std::string> EmotionsOf(const Figure* look) {
        std::vector<std::string> emotions{NeutralEmotion};
        if (look) {
            std::ranges::copy(look->Emotions | std::views::transform(&Figure::Labelled::Label),
                              std::back_inserter(emotions));
        }
        return emotions;
    }

    // A null look stands for a speaker without a figure, who can have just the neutral emotion and
    // no accessory. Any other emotion came from the line's own "emotion" key, so that node exists
    // to take the blame.
    void CheckLook(const Figure* look) const {
        const std::string& emotion = _sentence.ActorEmotion;
        if (emotion != NeutralEmotion &&
            !(look && std::ranges::count(look->Emotions, emotion, &Figure::Labelled::Label))) {
            _line["emotion"].Fail(fmt::format("the speaker has no emotion \"{}\"; it has {}", emotion,
                                              fmt::join(EmotionsOf(look), ", ")));
        }
        // Zero means no accessory and is valid for everybody, which is also what a line without
        // the key gets.
        const int accessory = _sentence.AccessoiriesId;
        if (accessory != 0 && !(look && std::ranges::count(look->Accessories, accessory, &Figure::Accessory::Id))) {
            _line["accessory"].Fail(fmt::format("the speaker has no accessory {}", accessory));
        }
    }

    // "wear" and "wardrobe" have the same form but fill different fields: the first forces an
    // outfit or hairstyle, the second opens one. "unlock" takes lists instead. The ids come from
    // the same labels that `StoryCast` uses for its wardrobe items, so they match.
    void ReadWardrobe() {
        ReadOutfitAndHair(_line.Optional("wear"), _sentence.ForceShowDress, _sentence.ForceShowHair);
        ReadOutfitAndHair(_line.Optional("wardrobe"), _sentence.OpenDress, _sentence.OpenHair);
        const YamlNode& unlock = _line.Optional("unlock");
        unlock.AllowOnly({"outfits", "hair"});
        for (const YamlNode& outfit : unlock.Optional("outfits").Items()) {
            _sentence.UnlockDressIds.push_back(_story.Cast.Outfits.Follow(outfit));
        }
        for (const YamlNode& hair : unlock.Optional("hair").Items()) {
            _sentence.UnlockHairIds.push_back(_story.Cast.Hair.Follow(hair));
        }
    }

    // A key that is absent leaves its target string as it was, so an outfit can be given without a
    // hairstyle and the other way round.
    void ReadOutfitAndHair(const YamlNode& node, std::string& outfitId, std::string& hairId) const {
        node.AllowOnly({"outfit", "hair"});
        if (const YamlNode* outfit = node.Find("outfit")) {
            outfitId = _story.Cast.Outfits.Follow(*outfit);
        }
        if (const YamlNode* hair = node.Find("hair")) {
            hairId = _story.Cast.Hair.Follow(*hair);
        }
    }

    void ReadMessage() {
        const YamlNode* message = _line.Find("message");
        _sentence.IsMessage = message != nullptr;
        _sentence.MessageTextId = message ? _story.AddText(_sentence.Id, *message, MaxMessage) : "";
        if (message) {
            message->AllowOnly({"ru", "en", "seconds"});
            // Without "seconds" the sentence's existing value is passed back as the default, which
            // keeps that default in one place.
            _sentence.MessageSeconds = message->NumberOr("seconds", _sentence.MessageSeconds);
        }
    }

    void ReadPopup() {
        const YamlNode* popup = _line.Find("popup");
        _sentence.IsPopup = popup != nullptr;
        _sentence.PopupTextId = popup ? _story.AddText(_sentence.Id, *popup, MaxPopup) : "";
        if (!popup) {
            return;
        }
        popup->AllowOnly({"ru", "en", "image", "afro"});
        // Relies on `ReadMessage` having run. The answers are looked up in the script, since
        // `ReadAnswers` hasn't filled the sentence yet.
        if (_sentence.IsMessage || _line.Find("answers")) {
            popup->Fail("a line with a popup has neither a message nor answers");
        }
        _sentence.PopupImage = PopupPicture((*popup)["image"]);
        if (const YamlNode* afro = popup->Find("afro")) {
            _sentence.PopupImageAfro = PopupPicture(*afro);
        }
    }

    // A name is relative to the "popups/" folder: "letter" stands for the picture "popups/letter".
    // A missing picture is refused here, while the script node to blame is at hand.
    Asset<Picture> PopupPicture(const YamlNode& name) const {
        const std::string picture = "popups/" + name.Text();
        if (!_story.Media.Pictures.contains(picture)) {
            name.Fail(fmt::format("there is no picture \"{}\"", picture));
        }
        return NamedAsset<Picture>(picture);
    }

    void ReadAnswers() {
        const YamlNode& answers = _line.Optional("answers");
        // The sentence's id is the parent, so two lines may both have an answer "yes" and still
        // get different ids.
        const ScriptLabels labels("answer", _sentence.Id, answers);
        for (const YamlNode& node : answers.Entries()) {
            node.AllowOnly({"ru", "en", "price", "points", "next", "scene", "chapter", "end"});
            Answer& answer =
                _sentence.AddNewAnswer(*_story.Graph.GetEditorDefaultLanguage(), "", labels.IdOf(node.Key()));
            _story.AddWords(answer.Id, node);
            answer.AmountDiamodsToOpen = node.CountOr("price", 0);
            answer.ActorsPointAccumulator.AllData = ReadAward(node.Optional("points"), _story.Cast);
            ReadTarget(node, answer);
        }
    }

    // Settles where an answer leads, by the first that applies: the chapter's end, another
    // chapter, another scene, a named line, or else wherever the sentence itself goes. For
    // example, an answer without a target on a line with "next: door" also leads to "door". "end:
    // false" counts as no target and reaches the same fallback.
    void ReadTarget(const YamlNode& node, Answer& answer) const {
        node.AllowOneOf({"next", "scene", "chapter", "end"});
        answer.IsEnd = node.BoolOr("end", false);
        if (answer.IsEnd) {
            if (!_around.IsInLastScene) {
                node["end"].Fail("dead end: only a chapter's last scene can end it");
            }
        } else if (const YamlNode* chapter = node.Find("chapter")) {
            answer.MoveToNextChapter = true;
            answer.NextChapter = _story.ChapterLabels.Follow(*chapter);
        } else if (const YamlNode* scene = node.Find("scene")) {
            answer.MoveToNextScene = true;
            answer.NextScene = _around.Scenes.Follow(*scene);
        } else if (const YamlNode* next = node.Find("next")) {
            answer.NextSentence = _around.Lines.Follow(*next);
        } else if (_sentence.IsLast) {
            node.Fail("dead end: an answer to a scene's last line must say where it leads");
        } else {
            answer.NextSentence = _sentence.NextSentence;
        }
    }

    const YamlNode& _line;
    const LineSurroundings& _around;
    Sentence& _sentence;
    StoryDraft& _story;
};

} // namespace

void CompileLine(const YamlNode& line, const LineSurroundings& around, Sentence& sentence, StoryDraft& story) {
    LineCompiler(line, around, sentence, story).Compile();
}

std::vector<ActorAccumulator> ReadAward(const YamlNode& points, const StoryCast& cast) {
    std::vector<ActorAccumulator> award;
    for (const YamlNode& entry : points.Entries()) {
        // The id comes from the cast, not from the key: with the heroine labelled "anna", the
        // entry "anna: 2" becomes `MainActorId` with 2 points. An actor who collects no points is
        // refused.
        award.push_back({cast.PointCollector(entry.Key(), entry).Id, entry.Int()});
    }
    return award;
}

} // namespace dusk
