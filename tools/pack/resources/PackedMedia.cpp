/*
 * Renders the art, figures and audio of an assets folder in parallel and chooses which of them
 * ship as game resources. Planning creates every result slot on one thread and queues a job that
 * fills it; the jobs then run together and need no lock on the maps. A fault in any job surfaces
 * after all have been tried, and no media is returned in that case.
 */
#include "pack/resources/PackedMedia.h"

#include "engine/io/Files.h"
#include "pack/audio/Synthesiser.h"
#include "pack/support/PackCache.h"
#include "pack/support/PackFaults.h"

namespace dusk {
namespace {

constexpr std::string_view EnvironmentFolder = "environments/";
constexpr std::string_view FigureFolder = "characters/";
constexpr std::string_view InterfaceFolder = "ui/";
constexpr const char* MenuMusic = "menu";

/// Plans on one thread, so that each job has a place of its own to put its result in.
class RenderPlan {
public:
    explicit RenderPlan(const PackOptions& options) : _options(options), _cache(options.Cache) {}

    void AddTunes(const char* folder, TuneKind kind, std::map<std::string, Bytes>& tunes) {
        for (const auto& [name, file] : ListSources(_options.Assets / folder, ".abc")) {
            // `tunes[name]` makes the entry now and the job keeps a reference to it. `std::map`
            // leaves its elements in place when others are added, so the reference holds until the
            // job runs.
            Add(file, [this, file, kind, &ogg = tunes[name]] {
                ogg = Synthesise(ReadFile(file), kind, _options.SoundFont, _cache);
            });
        }
    }

    void AddPictures(PackedMedia& media) {
        for (const auto& [name, file] : ListSources(_options.Assets / "art", ".svg")) {
            // Drawings of figures are rendered by `AddFigures`, piece by piece.
            if (name.starts_with(FigureFolder)) {
                continue;
            }
            // Environments lose their folder prefix: "environments/park" is stored as "park",
            // whereas "ui/ok" stays whole in `Pictures`.
            Bytes& webp = name.starts_with(EnvironmentFolder)
                              ? media.Environments[name.substr(EnvironmentFolder.size())]
                              : media.Pictures[name];
            Add(file, [this, file, &webp, lossless = name.starts_with(InterfaceFolder)] {
                webp = Rasterise(ReadSvgWithImages(file), {.Lossless = lossless}, _cache).Webp;
            });
        }
    }

    void AddFigures(std::map<std::string, Figure>& figures) {
        const std::filesystem::path folder = _options.Assets / "art" / FigureFolder;
        for (const auto& [name, file] : ListSources(folder, ".yaml")) {
            // A failed load is kept for `Run` to throw, so the other figures are still planned.
            _faults.Try([&] { figures[name] = Figure::Load(folder, name); });
            for (FigurePiece* piece : figures[name].Pieces()) {
                // The piece lies inside the figure held by the map, so the figure must not be
                // replaced or erased before the job has run.
                Add(file, [this, piece] { piece->Render(_cache); });
            }
        }
    }

    void Run() {
        // The faults of planning and those of the jobs share one collector and are thrown
        // together.
        _faults.TryInParallel(_jobs);
        _faults.ThrowIfAny();
    }

private:
    void Add(const std::filesystem::path& source, std::function<void()> job) {
        _jobs.emplace_back([source, job = std::move(job)] { Blame(source, job); });
    }

    const PackOptions& _options;
    // One cache for all jobs, which use it from several threads.
    PackCache _cache;
    PackFaults _faults;
    std::vector<std::function<void()>> _jobs;
};

} // namespace

PackedMedia PackedMedia::Render(const PackOptions& options) {
    // The jobs hold references into `media`, so it must stay where it is until `Run` is done.
    PackedMedia media;
    // The slowest jobs go first, so that the cores finish together.
    RenderPlan plan(options);
    plan.AddTunes("music", TuneKind::Loop, media.Music);
    plan.AddPictures(media);
    plan.AddTunes("sounds", TuneKind::Sound, media.Sounds);
    plan.AddFigures(media.Figures);
    plan.Run();
    return media;
}

// Environments, and any music besides the menu tune, are left out. A still becomes
// "art/characters/<name>/<label>.webp".
FileSet PackedMedia::Resources() const {
    FileSet files;
    for (const auto& [name, webp] : Pictures) {
        files["art/" + name + ".webp"] = webp;
    }
    for (const auto& [name, figure] : Figures) {
        for (const auto& [label, still] : figure.Stills) {
            files[fmt::format("art/{}{}/{}.webp", FigureFolder, name, label)] = still.Picture.Webp;
        }
    }
    for (const auto& [name, ogg] : Sounds) {
        files["audio/sounds/" + name + ".ogg"] = ogg;
    }
    // A folder without a menu tune is accepted; the entry is then absent.
    if (Music.contains(MenuMusic)) {
        files[fmt::format("audio/music/{}.ogg", MenuMusic)] = Music.at(MenuMusic);
    }
    return files;
}

} // namespace dusk
