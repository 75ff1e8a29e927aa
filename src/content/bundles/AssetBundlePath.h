#pragma once

#include <string>
#include <string_view>

namespace dusk {

/// Where a bundle lies on the CDN, in the download cache and in the streaming copy.
///
/// A bundle id is "STORY/NAME", or `CommonBundleId`. Whatever takes one lower-cases it, leaves the root it is joined
/// to as it is, and throws `std::invalid_argument` for an id that would leave that root.
class AssetBundlePath {
public:
    static constexpr const char* RelativePathFireBase = "content/android/";
    /// The folder and the name of the bundle that all stories share.
    static constexpr const char* Common = "common";
    static constexpr const char* CommonBundleId = "common/common";

    /// The two roots, each ending in a separator. The run's first use of the cache creates its folders.
    static std::string Streaming();
    static std::string Cache();
    /// Creates the cache's folders anew, for after it has been deleted.
    static void CreateNeedFolderJustInCase();

    /// Whether the text names something below a root: it is not empty or absolute, and has no ".." in its way.
    static bool IsBundleId(const std::string& file);
    static std::string GetServer(const std::string& file);
    static std::string GetServerFolder(const std::string& file);
    static std::string GetClientCache(const std::string& file);
    static std::string GetClientStreaming(const std::string& file);

    /// In lower case, with single forward slashes.
    static std::string PlatformPathValidation(const std::string& path);
    static std::string PathSeverValidation(const std::string& file) { return PlatformPathValidation(file); }
    /// The folder part, normalised and ending in a separator.
    static std::string RemoveLastFileName(const std::string& path, char separator = '/');
    /// The last element.
    static std::string GetFile(std::string_view path);

    /// The content hash of the manifest: the MD5 digest in Base64.
    static std::string BytesToHash(std::string_view bytes);
};

} // namespace dusk
