#pragma once

#include "engine/Engine.h"
#include "engine/data/AssetLoading.h"
#include "pack/support/FileSet.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

namespace dusk {

/// The real packer on an assets folder that the test writes, and the real engine to read what it packed.
class PackFixture : public testing::Test {
protected:
    /// An edit that the packer should take.
    struct Change {
        std::string File;
        std::string Replace;
        std::string With;
    };
    /// An edit that should fail the packer, and a part of what it should say.
    struct Fault {
        std::string File;
        std::string Replace;
        std::string With;
        std::string Expected;
    };

    void Write(const std::string& asset, const std::string& text) const;
    /// Replaces the first `text` in the asset.
    void Edit(const std::string& asset, const std::string& text, const std::string& with) const;

    /// Packs, then starts an engine on the result.
    void Pack();
    /// Makes each edit in turn, and takes it back afterwards.
    void ExpectRefused(const std::vector<Fault>& faults);
    void ExpectPacked(const std::vector<Change>& changes);

    Json Packed(const std::string& resource) const;
    FileSet AllPacked() const;

    TempFolder Root;
    const std::filesystem::path Assets = Root / "assets";
    const std::filesystem::path Out = Root / "out";
    const std::filesystem::path Cache = Root / "cache";

private:
    /// Makes the change, runs `pack`, and takes the change back.
    void PackEdited(const Change& change, const std::function<void()>& pack);

    TempFolder _data;
    std::optional<Engine> _engine;
};

/// An SVG picture of that size around `shapes`.
std::string Svg(int width, int height, const std::string& shapes);

} // namespace dusk
