/*
 * Builds the object tree for a drawn figure and puts the pictures it uses into a bundle. Each
 * outfit is an object whose children are the emotions and the hair, placed relative to that
 * outfit's box, while accessories stand beside the outfits and are placed in the whole frame. The
 * heroine gets one object per wardrobe item, tied to the item's id; other figures get their first
 * outfit and first hairstyle.
 */
#include "pack/stories/FigureObjects.h"

#include "pack/art/Figure.h"
#include "pack/stories/StoryCast.h"

#include <nlohmann/json.hpp>

namespace dusk {
namespace {

class FigureObjectBuilder {
public:
    FigureObjectBuilder(const Figure& figure, bool isHeroine, const StoryCast& cast, FileSet& bundle)
        : _figure(figure), _isHeroine(isHeroine), _cast(cast), _bundle(bundle) {}

    Json Build() {
        Json objects = Json::array();
        ForEachWorn(_figure.Outfits, _cast.Outfits, _cast.Wardrobe.DressItems,
                    [&](const Figure::Labelled& outfit, const std::string& id, bool isDefault) {
                        objects.push_back(OutfitObject(outfit, id, isDefault));
                    });
        // Added after the outfits and inactive at first, as are the emotions.
        for (const Figure::Accessory& accessory : _figure.Accessories) {
            Json object = PieceObject("accessory-" + std::to_string(accessory.Id), accessory.Piece, FigureFrame, false);
            object["AccessoriesSkin"] = {
                {"id", accessory.Id}, {"isFadeIn", accessory.FadesIn}, {"blicking", accessory.Blinks}};
            objects.push_back(std::move(object));
        }
        return objects;
    }

private:
    /// In the wardrobe's order, since the game falls back to the first.
    template <class Piece, class Visit>
    void ForEachWorn(const std::vector<Piece>& pieces, const ScriptLabels& labels,
                     const std::vector<CosmeticItem>& items, Visit visit) const {
        if (!_isHeroine) {
            // Without a wardrobe the label doubles as the id, and the one piece is shown from the
            // start.
            visit(pieces.front(), pieces.front().Label, true);
            return;
        }
        for (const CosmeticItem& item : items) {
            const auto idOf = [&labels](const Piece& piece) { return labels.IdOf(piece.Label); };
            // Pieces are matched by the id that their label stands for, not by position. Comparing
            // addresses marks the first item, and no other, as the default.
            visit(*std::ranges::find(pieces, item.Id, idOf), item.Id, &item == &items.front());
        }
    }

    Json OutfitObject(const Figure::Labelled& outfit, const std::string& id, bool isShown) {
        // The outfit's own box becomes the parent frame of its children, so the same emotion gets
        // a different position under each outfit.
        const PixelBox& box = outfit.Piece.Picture.Box;
        Json object = PieceObject("outfit-" + outfit.Label, outfit.Piece, FigureFrame, isShown);
        object["Skin"] = {{"skinId", id}};
        Json& children = object["children"];
        for (const Figure::Labelled& emotion : _figure.Emotions) {
            children.push_back(PieceObject("emotion-" + emotion.Label, emotion.Piece, box, false));
            children.back()["EmotionSkin"] = {{"id", emotion.Label}};
        }
        // The hair is repeated under every outfit, since it is a child of each.
        ForEachWorn(_figure.Hair, _cast.Hair, _cast.Wardrobe.HairItem,
                    [&](const Figure::Hairstyle& hair, const std::string& hairId, bool isDefault) {
                        AddHair(hair, hairId, isDefault, box, children);
                    });
        return object;
    }

    void AddHair(const Figure::Hairstyle& hair, const std::string& id, bool isShown, const PixelBox& parent,
                 Json& objects) {
        for (const FigurePiece* piece : {&hair.Back, &hair.Front}) {
            // A hairstyle may be drawn with a front or a back alone; the part without layers gets
            // no object.
            if (piece->Layers.empty()) {
                continue;
            }
            const bool isBack = piece == &hair.Back;
            Json object = PieceObject("hair-" + hair.Label + (isBack ? "-back" : "-front"), *piece, parent, isShown);
            object["Image"]["followsParentAlpha"] = true;
            // The back part is still a child of the outfit, so it needs this to be drawn behind
            // it.
            if (isBack) {
                object["Image"]["behindParent"] = true;
            }
            // Other figures have a single hairstyle, so theirs carries no id to choose it by.
            if (_isHeroine) {
                object["HairSkin"] = {{"id", id}};
            }
            objects.push_back(std::move(object));
        }
    }

    /// `parent` is the part of the figure's frame that the object's parent covers.
    Json PieceObject(const std::string& name, const FigurePiece& piece, const PixelBox& parent, bool isShown) {
        const std::string picture = "figure/" + name;
        // Hair and emotions come by once per outfit under the same name. `try_emplace` keeps the
        // picture stored the first time.
        _bundle.try_emplace(Picture::PathOf(picture), piece.Picture.Webp);
        const PixelBox& box = piece.Picture.Box;
        // The distance between the two centres, from boxes measured at their left and top edges. A
        // parent at 100 with width 200 and a piece at 150 with width 60 give 50 + (60 - 200) / 2 =
        // -20: centre 180 against centre 200.
        const double right = box.Left - parent.Left + (box.Width - parent.Width) / 2.0;
        const double down = box.Top - parent.Top + (box.Height - parent.Height) / 2.0;
        return {{"name", name},
                {"active", isShown},
                {"rect", {{"pos", {right, -down}}, {"size", {box.Width, box.Height}}}},
                {"Image", {{"sprite", picture}, {"raycastTarget", false}}}};
    }

    const Figure& _figure;
    bool _isHeroine;
    const StoryCast& _cast;
    FileSet& _bundle;
};

} // namespace

Json BuildFigureObjects(const Figure& figure, bool isHeroine, const StoryCast& cast, FileSet& bundle) {
    return FigureObjectBuilder(figure, isHeroine, cast, bundle).Build();
}

} // namespace dusk
