#pragma once

#include "engine/data/Asset.h"

#include <boost/describe/class.hpp>

#include <filesystem>
#include <string>
#include <vector>

namespace dusk {

/// One row of the content manifest.
struct FileHash {
    /// In whole MiB.
    int size = 0;
    /// The bundle id, apart from letter case.
    std::string FileServerId;
    std::string Hash;
};
BOOST_DESCRIBE_STRUCT(FileHash, (), (size, FileServerId, Hash))

/// The content manifest, and the CDN that serves what it lists.
class RuntimeConfig {
public:
    static constexpr const char* ResourceName = "RuntimeConfig";

    /// The run's one instance; an empty handle for as long as the resource is missing.
    static Asset<RuntimeConfig> Get();

    /// The storage zone and its access key. They are settings of the deployment, so no packed file holds the secret.
    static const std::string& BunnyInstanceId();
    static const std::string& BunnyCDNIdWrite();
    /// The makers' cloud-storage bucket, a setting as well.
    static const std::string& FirebaseInstanceId();

    std::vector<FileHash> Hashes;

    /// The bundle's row, whatever the letter case, or null.
    const FileHash* FindHash(const std::string& bundleId) const;

    /// Rebuilds the manifest from the streaming copy. A story without a folder there ends it with an exception.
    void FindAllHashIds();
    /// The same from the folder that holds "common" and the stories' folders; this needs no running engine.
    void FindAllHashIds(const std::filesystem::path& bundleRoot);

    BOOST_DESCRIBE_CLASS(RuntimeConfig, (), (Hashes), (), ())
};

} // namespace dusk
