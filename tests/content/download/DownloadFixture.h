#pragma once

#include "content/bundles/AssetBundlePath.h"
#include "engine/io/Files.h"
#include "engine/net/Http.h"
#include "support/EngineFixture.h"
#include "support/TestServer.h"

namespace dusk {

/// An engine whose CDN is a server that answers as the test says.
class DownloadFixture : public EngineFixture {
protected:
    static constexpr const char* Id = "Fourth/Hall";
    static constexpr const char* ServerPath = "/content/android/fourth/hall";

    DownloadFixture() {
        Provide<Deployment>(Server.Settings());
        Http().TrustCertificate(Server.Settings().TrustedCertificate);
        App().StreamingFolder = Data / "streaming";
        LoadScene("[]");
    }

    static std::filesystem::path CacheFile() { return AssetBundlePath::GetClientCache(Id); }

    /// Gives the bundle a streaming copy.
    static void Ship(const Bytes& contents) {
        const std::filesystem::path file = AssetBundlePath::GetClientStreaming(Id);
        std::filesystem::create_directories(file.parent_path());
        WriteFileAtomically(file, contents);
    }

    Action Note(const std::string& event) {
        return [this, event] { Events.push_back(event); };
    }

    /// Runs `seconds` of game time, waiting in each frame for the requests and tasks under way.
    void Settle(int seconds = 1) {
        for (int frame = 0; frame < seconds * 60; ++frame) {
            RunUntil([this] { return !Running->IsBusy(); }, 600);
            Step();
        }
    }

    const Bytes Contents = Bytes(40'000, 'b');
    TestServer Server;
    std::vector<std::string> Events;
};

} // namespace dusk
