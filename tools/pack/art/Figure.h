#pragma once

#include "pack/art/Rasteriser.h"
#include "pack/art/SvgText.h"

#include <filesystem>
#include <string>
#include <vector>

namespace dusk {

constexpr PixelBox FigureFrame{0, 0, 900, 1400};

struct FigureLayer {
    std::filesystem::path File;
    LayerPalette Palette;
    std::string Transform;
};

/// Layers that are drawn into one picture. `Picture` is empty until they are, and stays so without layers.
struct FigurePiece {
    std::vector<FigureLayer> Layers;
    PixelBox Frame = FigureFrame;
    bool IsCropped = true;
    RasterPicture Picture;

    void Render(const PackCache& cache);
};

/// A character's look, as the pictures that the game stacks.
struct Figure {
    struct Labelled {
        std::string Label;
        FigurePiece Piece;
    };
    struct Hairstyle {
        std::string Label;
        FigurePiece Back;
        FigurePiece Front;
    };
    struct Accessory {
        int Id;
        bool Blinks;
        bool FadesIn;
        FigurePiece Piece;
    };

    /// Reads "NAME.yaml" in `folder`, with the figures that it extends.
    static Figure Load(const std::filesystem::path& folder, const std::string& name);

    std::vector<FigurePiece*> Pieces();

    /// Each with the body and the head. The first outfit and the first hairstyle are the default.
    std::vector<Labelled> Outfits;
    std::vector<Hairstyle> Hair;
    std::vector<Labelled> Emotions;
    std::vector<Accessory> Accessories;
    /// The portrait, the smile and the avatar, which scenes show.
    std::vector<Labelled> Stills;
};

} // namespace dusk
