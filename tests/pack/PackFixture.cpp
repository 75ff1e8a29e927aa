/*
 * Carries out what the packer tests share: writing sources, packing them and reading the results.
 * Pack runs the real packer and then starts a new engine on its output, which lookups such as
 * FindAsset then use. ExpectRefused and ExpectPacked go through PackEdited, so their edits do not
 * add up, while edits made directly with Edit stay for the rest of the test.
 */
#include "pack/PackFixture.h"

#include "app/GameComponents.h"
#include "engine/host/ScriptedDevice.h"
#include "engine/io/Files.h"
#include "engine/scene/ComponentType.h"
#include "pack/Packer.h"
#include "pack/support/PackFaults.h"

namespace dusk {

void PackFixture::Write(const std::string& asset, const std::string& text) const {
    std::filesystem::create_directories((Assets / asset).parent_path());
    WriteFileAtomically(Assets / asset, text);
}

void PackFixture::Edit(const std::string& asset, const std::string& text, const std::string& with) const {
    std::string contents = ReadFile(Assets / asset);
    // If the text is not there, find gives npos and replace throws std::out_of_range. An edit that
    // no longer matches its source therefore fails the test and cannot pass as a change.
    Write(asset, contents.replace(contents.find(text), text.size(), with));
}

void PackFixture::Pack() {
    // The old engine goes before its resources are packed over. When PackAssets throws, no engine
    // is left until a later Pack succeeds.
    _engine.reset();
    PackAssets({Assets, Out, Cache});
    _engine.emplace(EngineOptions{{"test", _data.Path(), Out / "resources", Out / "streaming"},
                                  std::make_shared<ScriptedDevice>(),
                                  std::make_shared<SteppedClock>()});
    RegisterGameComponents(Service<ComponentRegistry>());
}

void PackFixture::ExpectRefused(const std::vector<Fault>& faults) {
    for (const Fault& fault : faults) {
        PackEdited({fault.File, fault.Replace, fault.With}, [this, &fault] {
            EXPECT_THAT([this] { Pack(); }, testing::ThrowsMessage<PackError>(testing::HasSubstr(fault.Expected)));
        });
    }
}

void PackFixture::ExpectPacked(const std::vector<Change>& changes) {
    for (const Change& change : changes) {
        PackEdited(change, [this] { EXPECT_NO_THROW(Pack()); });
    }
}

void PackFixture::PackEdited(const Change& change, const std::function<void()>& pack) {
    SCOPED_TRACE(change.Replace + " -> " + change.With);
    // The whole text is kept, so earlier edits by the test survive the restoring.
    const std::string sound = ReadFile(Assets / change.File);
    Edit(change.File, change.Replace, change.With);
    // Must not let an exception out, or the source would stay changed for the next edit. Both
    // callers catch it in their expectations.
    pack();
    Write(change.File, sound);
}

Json PackFixture::Packed(const std::string& resource) const {
    return ParseJson(ReadFile(Out / "resources" / resource));
}

FileSet PackFixture::AllPacked() const {
    FileSet files;
    for (const auto& [name, file] : ListSources(Out, "")) {
        files[name] = ReadFile(file);
    }
    return files;
}

std::string Svg(int width, int height, const std::string& shapes) {
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}">{}</svg>)", width, height,
                       shapes);
}

} // namespace dusk
