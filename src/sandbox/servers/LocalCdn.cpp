/*
 * Serves files from two directories that act as one zone, and stores uploads in one of them. Pull
 * reads without a key, while Storage checks the key, then writes on PUT and hands other methods to
 * Pull. Both end in Locate, which turns the requested name into a real path or rejects it.
 */
#include "sandbox/servers/LocalCdn.h"

#include "engine/io/Files.h"
#include "sandbox/crypto/Secrets.h"

namespace dusk {
namespace {

namespace fs = std::filesystem;

/// Where `file` lies in `root`; empty when a "..", an absolute path or a link would take it elsewhere.
std::optional<fs::path> Locate(const fs::path& root, std::string_view file) {
    // System calls end a path at the first NUL, so they would see another name than the checks
    // below.
    if (file.find('\0') != std::string_view::npos) {
        return std::nullopt;
    }
    std::error_code failure;
    const fs::path realRoot = fs::weakly_canonical(fs::absolute(root), failure);
    const fs::path place = fs::weakly_canonical((realRoot / file).lexically_normal(), failure);
    const fs::path within = place.lexically_relative(realRoot);
    // Links are resolved by now, so the relative path tells where the file really lies:
    // "a/../../x" gives "../x" and is rejected, "a/../x" gives "x" and passes. The root itself
    // gives "." and is no file.
    if (failure || !within.has_filename() || within == "." || *within.begin() == "..") {
        return std::nullopt;
    }
    return place;
}

} // namespace

LocalCdn::LocalCdn(fs::path shipped, fs::path uploads, std::string accessKey)
    : _shipped(std::move(shipped)), _uploads(std::move(uploads)), _accessKey(std::move(accessKey)) {
    RemoveStrayTemporariesInTree(_uploads);
}

ServerAnswer LocalCdn::Pull(const ServerRequest& request, std::string_view file) const {
    return request.Method == "GET" ? Read(file) : ServerAnswer{ServerAnswer::MethodNotAllowed};
}

ServerAnswer LocalCdn::Storage(const ServerRequest& request, std::string_view file) const {
    if (auto refusal = StorageRefusal(request)) {
        return std::move(*refusal);
    }
    return request.Method == "PUT" ? Write(file, request.Body) : Pull(request, file);
}

std::optional<ServerAnswer> LocalCdn::StorageRefusal(const ServerRequest& head) const {
    if (IsSameSecret(head.Header("accesskey"), _accessKey)) {
        return std::nullopt;
    }
    return ServerAnswer{ServerAnswer::Unauthorized};
}

ServerAnswer LocalCdn::Read(std::string_view file) const {
    // Uploads come first, so an uploaded file hides the shipped one of the same name. A name that
    // is rejected or is no regular file under one root is still tried under the next.
    for (const fs::path& root : {_uploads, _shipped}) {
        const auto place = Locate(root, file);
        if (place && fs::is_regular_file(*place)) {
            return {.Body = ReadFile(*place)};
        }
    }
    return {ServerAnswer::NotFound};
}

ServerAnswer LocalCdn::Write(std::string_view file, const Bytes& contents) const {
    const auto place = Locate(_uploads, file);
    if (!place) {
        return {ServerAnswer::BadRequest};
    }
    fs::create_directories(place->parent_path());
    WriteFileAtomically(*place, contents);
    return {ServerAnswer::Created};
}

} // namespace dusk
