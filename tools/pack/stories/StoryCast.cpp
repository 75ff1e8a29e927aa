/*
 * Reads a story's actors and wardrobe from its YAML into the roster and item lists of the game's
 * model, along with a map from script labels to `CastMember`, which the compiler of lines looks
 * speakers up in. The first actor listed is the heroine and gets a fixed id; the others go by
 * their labels. The constructor makes the wardrobe's labels, adds the actors, reads the items and
 * finally checks that each of the heroine's figures has every item. Faults are raised on the node
 * that caused them.
 */
#include "pack/stories/StoryCast.h"

#include "pack/resources/PackedMedia.h"
#include "pack/stories/QuotationMarks.h"
#include "pack/support/YamlNode.h"

#include <fmt/format.h>

namespace dusk {
namespace {

// The result points into `media`, which must therefore outlive the cast.
const Figure* FindFigure(const YamlNode& name, const PackedMedia& media) {
    if (!media.Figures.contains(name.Text())) {
        name.Fail(fmt::format("there is no figure \"{}\"", name.Text()));
    }
    return &media.Figures.at(name.Text());
}

void ReadBothLanguages(const YamlNode& node, std::string& russian, std::string& english) {
    node.AllowOnly({"ru", "en"});
    CheckQuotationMarks(node["ru"]);
    CheckQuotationMarks(node["en"]);
    russian = node["ru"].ShownText();
    english = node["en"].ShownText();
}

/// The game releases a view by its actor's id, so only the heroine, who is never released, may have other names.
std::vector<CastView> ReadViews(const YamlNode& node, Actor& actor, const PackedMedia& media) {
    const YamlNode* figure = node.Find("figure");
    const YamlNode* looks = node.Find("looks");
    if (!looks) {
        // The usual case: one view, in a bundle named by the actor's id. The look stays null for
        // an actor without a figure, such as one who is only heard.
        return {{actor.Id, figure ? FindFigure(*figure, media) : nullptr}};
    }
    if (figure || actor.Id != MainActorId) {
        looks->Fail("only the heroine has looks, and in place of a figure");
    }
    looks->AllowOnly({"white", "afro"});
    std::vector<CastView> views;
    // Both looks are needed. A heroine labelled "anna" gets the views "anna-white" and
    // "anna-afro", and `VariantsList` ties each bundle name to its variant.
    for (const PrefabVariantType look : {PrefabVariantType::white, PrefabVariantType::afro}) {
        const char* name = boost::describe::enum_to_string(look, "");
        views.push_back({node.Key() + "-" + name, FindFigure((*looks)[name], media)});
        actor.VariantsList.push_back({views.back().Bundle, look});
    }
    return views;
}

void ReadPoints(const YamlNode& points, const YamlNode& node, Actor& actor) {
    points.AllowOnly({"start", "direction", "banner"});
    actor.IsPointAcumulator = true;
    actor.StartAccumulatorPoints = points.IntOr("start", 0);
    actor.IsDirection = points.BoolOr("direction", false);
    actor.ShowPopup = points.BoolOr("banner", true);
    // The avatar is needed just for a banner about an actor whose points are no direction. It is
    // found by the figure's name, not the actor's: "figure: ivan" gives "characters/ivan/avatar".
    if (actor.ShowPopup && !actor.IsDirection) {
        actor.MessageAvatar = NamedAsset<Picture>("characters/" + node["figure"].Text() + "/avatar");
    }
}

CosmeticItemStatus ReadStatus(const YamlNode& status) {
    static const std::map<std::string, CosmeticItemStatus> named = {{"available", CosmeticItemStatus::Available},
                                                                    {"purchasable", CosmeticItemStatus::Purchasable},
                                                                    {"locked", CosmeticItemStatus::Locked}};
    return status.OneOf(named);
}

// Keeps the script's order, which has a meaning: the first item is what the heroine starts with.
// `labels` must be built from the same `items`, so that links elsewhere in the script lead to
// these ids.
void ReadItems(const YamlNode& items, const ScriptLabels& labels, std::vector<CosmeticItem>& list) {
    for (const YamlNode& node : items.Entries()) {
        node.AllowOnly({"name", "description", "status", "price"});
        CosmeticItem& item = list.emplace_back();
        item.Id = labels.IdOf(node.Key());
        ReadBothLanguages(node["name"], item.Name, item.Name_EN);
        ReadBothLanguages(node["description"], item.DescriptionTextId1, item.DescriptionTextId1_EN);
        item.Status = ReadStatus(node["status"]);
        item.PriceHardCurrency = node.CountOr("price", 0);
    }
    // Also refuses an empty wardrobe; that test comes first because `front` needs an element.
    if (list.empty() || list.front().Status != CosmeticItemStatus::Available) {
        items.Fail("the first item is worn at the start, so it must be available");
    }
}

// Serves outfits and hair alike, as both kinds of piece have a `Label`. It checks one way: a
// figure may have pieces that the wardrobe doesn't offer.
template <class Piece>
void CheckFigureHas(const YamlNode& items, const std::vector<Piece>& pieces) {
    for (const YamlNode& item : items.Entries()) {
        if (std::ranges::find(pieces, item.Key(), &Piece::Label) == pieces.end()) {
            item.Fail("a figure of the heroine lacks this");
        }
    }
}

} // namespace

ActorPosition ReadSide(const YamlNode& side) {
    static const std::map<std::string, ActorPosition> named = {
        {"left", ActorPosition::Left}, {"right", ActorPosition::Right}, {"center", ActorPosition::Center}};
    return side.OneOf(named);
}

StoryCast::StoryCast(const YamlNode& story, const PackedMedia& media)
    : Outfits("outfit", story["id"].Text(), story["outfits"]), Hair("hairstyle", story["id"].Text(), story["hair"]) {
    // Used for its checks of spelling and duplicates alone. Actors' ids don't come from it, but
    // from `AddActor`.
    ScriptLabels actors("actor", story["id"].Text());
    for (const YamlNode& node : story["actors"].Entries()) {
        actors.Add(node.Key(), node);
        AddActor(node, media);
    }
    ReadItems(story["outfits"], Outfits, Wardrobe.DressItems);
    ReadItems(story["hair"], Hair, Wardrobe.HairItem);
    // Comes last, since it needs the members that `AddActor` has stored.
    CheckHeroineHasWardrobe(story);
}

// `place` is the node to blame for an unknown label, so the fault points at the line or award that
// used it.
const CastMember& StoryCast::Member(const std::string& label, const YamlNode& place) const {
    const auto found = _members.find(label);
    if (found == _members.end()) {
        place.Fail(fmt::format("there is no actor \"{}\"", label));
    }
    return found->second;
}

const CastMember& StoryCast::PointCollector(const std::string& label, const YamlNode& place) const {
    const CastMember& member = Member(label, place);
    if (!member.CollectsPoints) {
        place.Fail(fmt::format("\"{}\" collects no points", label));
    }
    return member;
}

void StoryCast::AddActor(const YamlNode& node, const PackedMedia& media) {
    node.AllowOnly({"name", "figure", "looks", "side", "points"});
    Actor actor;
    // An empty roster marks the first actor, the heroine, whose label serves the script but isn't
    // her id.
    actor.Id = Roster.Actors.empty() ? MainActorId : node.Key();
    // Catches a later actor whose label happens to equal `MainActorId`, as two actors would then
    // share an id.
    if (Roster.Find(actor.Id)) {
        node.Fail("this label is the heroine's id");
    }
    if (const YamlNode* name = node.Find("name")) {
        ReadBothLanguages(*name, actor.Name, actor.Name_EN);
    }
    if (const YamlNode* points = node.Find("points")) {
        ReadPoints(*points, node, actor);
    }
    const ActorPosition side = node.Find("side") ? ReadSide(node["side"]) : ActorPosition::Left;
    actor.IsForceCenter = side == ActorPosition::Center;
    // `ReadViews` may add variants to `actor`, and the name and points must have been read by now,
    // so this stands after those reads and before the move into the roster.
    _members[node.Key()] = {actor.Id, side, !actor.Name.empty(), actor.IsPointAcumulator,
                            ReadViews(node, actor, media)};
    Roster.Actors.push_back(std::move(actor));
}

void StoryCast::CheckHeroineHasWardrobe(const YamlNode& story) const {
    // Must come before `front` below, which needs at least one actor.
    if (_members.empty()) {
        story["actors"].Fail("a story needs a heroine");
    }
    const YamlNode& heroine = story["actors"].Entries().front();
    // The player can switch between the wardrobe's items in any look, so each look must have them
    // all.
    for (const CastView& view : _members.at(heroine.Key()).Views) {
        if (!view.Look) {
            heroine.Fail("the heroine needs a figure");
        }
        CheckFigureHas(story["outfits"], view.Look->Outfits);
        CheckFigureHas(story["hair"], view.Look->Hair);
    }
}

} // namespace dusk
