#pragma once

#include "engine/core/Bytes.h"

#include <filesystem>
#include <functional>
#include <string_view>

namespace dusk {

/// Keeps the results of slow steps under the hash of what they were made from. Threads and processes may share a
/// folder: when several want the same result, one makes it and the others wait. Deleting the folder only costs time.
class PackCache {
public:
    explicit PackCache(std::filesystem::path folder);

    /// `recipe` names the step and its settings, and must change whenever the step would give other bytes.
    Bytes Obtain(std::string_view recipe, std::string_view input, const std::function<Bytes()>& make) const;

private:
    std::filesystem::path _folder;
};

} // namespace dusk
