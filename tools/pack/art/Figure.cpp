/*
 * Reads a character's look from YAML and draws it as separate pictures. `Figure::Load` gathers a
 * file and its ancestors, `Inherited` lets them be read as if they were one, and `FigureReader`
 * turns the result into pieces, which so far are only lists of SVG files with colours. No picture
 * exists until `Render` is called on a piece; `Pieces` gives a caller all of them for that.
 */
#include "pack/art/Figure.h"

#include "pack/support/PackFaults.h"
#include "pack/support/YamlNode.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <deque>

namespace dusk {
namespace {

using Layers = std::vector<FigureLayer>;

// Also ends a chain of figures that extend each other in a circle, which would otherwise load
// files for ever.
constexpr std::size_t MaxAncestors = 8;

// The order is that of drawing: layers of a later list cover those of an earlier one.
Layers Stack(std::initializer_list<Layers> lists) {
    Layers stacked;
    for (const Layers& list : lists) {
        stacked.insert(stacked.end(), list.begin(), list.end());
    }
    return stacked;
}

/// One place in a figure's file and in those it extends, the oldest first. Maps merge key by key; else the last holds.
class Inherited {
public:
    explicit Inherited(std::vector<const YamlNode*> versions) : _versions(std::move(versions)) {}

    const YamlNode* Last() const { return _versions.empty() ? nullptr : _versions.back(); }
    bool IsTrue() const { return Last() && Last()->Bool(); }

    // Keeps the versions that have the key, still the oldest first. If a parent gives a hairstyle
    // `back` and `front` and the child only `front`, then `back` leads to the parent's list and
    // `front` to both, of which `Last` is the child's. A key that no version has gives an empty
    // place, which can be indexed further without harm.
    Inherited operator[](std::string_view key) const {
        std::vector<const YamlNode*> values;
        for (const YamlNode* version : _versions) {
            if (const YamlNode* value = version->Find(key)) {
                values.push_back(value);
            }
        }
        return Inherited(std::move(values));
    }

    // Keys come in the order of their first appearance, the oldest file first. With outfits A and
    // B in the parent and C and A in the child, the result is A, B, C. So a child can redefine the
    // default outfit, which is the first, but cannot put a new one before it.
    std::vector<std::string> Keys() const {
        std::vector<std::string> keys;
        for (const YamlNode* version : _versions) {
            for (const YamlNode& entry : version->Entries()) {
                if (std::ranges::find(keys, entry.Key()) == keys.end()) {
                    keys.push_back(entry.Key());
                }
            }
        }
        return keys;
    }

    void AllowOnly(std::initializer_list<std::string_view> keys) const {
        for (const YamlNode* version : _versions) {
            version->AllowOnly(keys);
        }
    }

private:
    std::vector<const YamlNode*> _versions;
};

class FigureReader {
public:
    FigureReader(std::filesystem::path layerFolder, Inherited root)
        : _layerFolder(std::move(layerFolder)), _root(std::move(root)) {
        _root.AllowOnly({"extends", "palette", "body", "head", "outfits", "hair", "emotions", "accessories", "avatar"});
        // The palette has to be complete before any layer is read, since `ReadLayer` copies it
        // into each one. For a colour in several files the youngest file wins.
        for (const std::string& name : _root["palette"].Keys()) {
            _palette[name] = _root["palette"][name].Last()->Text();
        }
    }

    Figure Read() const {
        Figure figure;
        const Layers body = ReadLayers(_root["body"]);
        const Layers head = ReadLayers(_root["head"]);
        for (const std::string& label : _root["outfits"].Keys()) {
            // The outfit lies over the body and under the head, so the head covers a collar.
            figure.Outfits.push_back({label, {Stack({body, ReadLayers(_root["outfits"][label]), head})}});
        }
        for (const std::string& label : _root["hair"].Keys()) {
            const Inherited hair = _root["hair"][label];
            hair.AllowOnly({"back", "front"});
            figure.Hair.push_back({label, {ReadLayers(hair["back"])}, {ReadLayers(hair["front"])}});
        }
        for (const std::string& label : _root["emotions"].Keys()) {
            figure.Emotions.push_back({label, {ReadLayers(_root["emotions"][label])}});
        }
        for (const std::string& id : _root["accessories"].Keys()) {
            figure.Accessories.push_back(ReadAccessory(id, _root["accessories"][id]));
        }
        // `Stills` takes the first outfit, the first hairstyle and the avatar without looking, so
        // this check must stay ahead of it.
        if (figure.Outfits.empty() || figure.Hair.empty() || !_root["avatar"].Last()) {
            _root.Last()->Fail("a figure needs an outfit, a hairstyle and an avatar");
        }
        figure.Stills = Stills(figure);
        return figure;
    }

private:
    FigureLayer ReadLayer(const YamlNode& node) const {
        // A layer is written either as a bare name or as a map with its own colours and transform.
        const YamlNode& name = node.IsMap() ? node["layer"] : node;
        FigureLayer layer{_layerFolder / (name.Text() + ".svg"), _palette};
        if (!std::filesystem::exists(layer.File)) {
            name.Fail(fmt::format("there is no layer \"{}\"", name.Text()));
        }
        if (node.IsMap()) {
            node.AllowOnly({"layer", "palette", "transform"});
            layer.Transform = node.TextOr("transform", "");
            // Replaces single colours in this layer's copy of the palette; the other layers keep
            // the figure's.
            for (const YamlNode& color : node.Optional("palette").Entries()) {
                layer.Palette[color.Key()] = color.Text();
            }
        }
        return layer;
    }

    Layers ReadLayers(const Inherited& list) const {
        Layers layers;
        // Lists do not merge: the youngest file that has this one replaces it whole. A missing
        // list gives no layers, and so a piece without a picture.
        if (list.Last()) {
            for (const YamlNode& node : list.Last()->Items()) {
                layers.push_back(ReadLayer(node));
            }
        }
        return layers;
    }

    Figure::Accessory ReadAccessory(const std::string& id, const Inherited& node) const {
        node.AllowOnly({"layers", "blink", "fadeIn"});
        Figure::Accessory accessory{0, node["blink"].IsTrue(), node["fadeIn"].IsTrue(), {ReadLayers(node["layers"])}};
        // An id that is no number leaves the 0 from above in place, so "hat" fails the next check
        // just as "0" and "-1" do.
        std::from_chars(id.data(), id.data() + id.size(), accessory.Id);
        if (accessory.Id <= 0) {
            node.Last()->Fail("accessories are numbered from 1");
        }
        return accessory;
    }

    // Reads the finished lists of the figure, so it has to run after they are filled.
    std::vector<Figure::Labelled> Stills(const Figure& figure) const {
        const YamlNode& avatar = *_root["avatar"].Last();
        const std::vector<YamlNode>& crop = avatar.Items();
        if (crop.size() != 4) {
            avatar.Fail("expected [left, top, width, height]");
        }
        const Figure::Hairstyle& hair = figure.Hair.front();
        // From back to front: the hair behind, the dressed body with its head, then the hair that
        // falls over the face.
        const Layers whole = Stack({hair.Back.Layers, figure.Outfits.front().Piece.Layers, hair.Front.Layers});
        // None of these is cropped to what is drawn. The smile holds just the emotion and the
        // front hair, and lines up with the portrait because both keep the full frame.
        return {
            {"portrait", {whole, FigureFrame, false}},
            {"smile", {Stack({ReadLayers(_root["emotions"]["Happy"]), hair.Front.Layers}), FigureFrame, false}},
            {"avatar", {whole, {crop[0].Int(), crop[1].Int(), crop[2].Int(), crop[3].Int()}, false}},
        };
    }

    std::filesystem::path _layerFolder;
    Inherited _root;
    LayerPalette _palette;
};

} // namespace

void FigurePiece::Render(const PackCache& cache) {
    // Returning early also matters because a cropped picture in which nothing is drawn makes
    // `Rasterise` throw.
    if (Layers.empty()) {
        return;
    }
    // The view box is as large as the picture, so nothing is scaled. A frame of [250, 100, 400,
    // 400] gives 400 by 400 pixels, whose top left corner shows the point (250, 100) of the
    // figure.
    std::string svg =
        fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{2}" height="{3}" viewBox="{0} {1} {2} {3}">)",
                    Frame.Left, Frame.Top, Frame.Width, Frame.Height);
    for (std::size_t i = 0; i < Layers.size(); ++i) {
        const FigureLayer& layer = Layers[i];
        svg += layer.Transform.empty() ? "<g>" : "<g transform=\"" + layer.Transform + "\">";
        // The prefix comes from the layer's position, not its file, so it differs even if a file
        // is used twice.
        Blame(layer.File,
              [&] { svg += NestSvg(ReadSvgWithImages(layer.File), layer.Palette, fmt::format("l{}-", i)); });
        svg += "</g>";
    }
    Picture = Rasterise(svg.append("</svg>"), {.Crop = IsCropped}, cache);
}

Figure Figure::Load(const std::filesystem::path& folder, const std::string& name) {
    std::deque<YamlNode> files{YamlNode::Load(folder / (name + ".yaml"))};
    // Each parent is put in front, so the chain ends up with the oldest first, as `Inherited`
    // expects. A figure may have up to eight ancestors: with nine files loaded, another `extends`
    // fails.
    while (const YamlNode* parent = files.front().Find("extends")) {
        const std::filesystem::path file = folder / (parent->Text() + ".yaml");
        if (!std::filesystem::exists(file) || files.size() > MaxAncestors) {
            parent->Fail("expected another figure");
        }
        files.push_front(YamlNode::Load(file));
    }
    // These point into `files`, which outlives the reader; the figure that is returned keeps none
    // of them.
    std::vector<const YamlNode*> versions;
    for (const YamlNode& file : files) {
        versions.push_back(&file);
    }
    return FigureReader(folder / "layers", Inherited(std::move(versions))).Read();
}

// The pointers lead into this figure's own lists, so they hold only until a list changes its size
// or the figure is gone.
std::vector<FigurePiece*> Figure::Pieces() {
    std::vector<FigurePiece*> pieces;
    for (auto* list : {&Outfits, &Emotions, &Stills}) {
        for (Labelled& labelled : *list) {
            pieces.push_back(&labelled.Piece);
        }
    }
    for (Hairstyle& hair : Hair) {
        pieces.insert(pieces.end(), {&hair.Back, &hair.Front});
    }
    for (Accessory& accessory : Accessories) {
        pieces.push_back(&accessory.Piece);
    }
    return pieces;
}

} // namespace dusk
