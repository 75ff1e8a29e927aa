#pragma once

#include "engine/core/Bytes.h"

#include <filesystem>
#include <string>
#include <vector>

namespace dusk {

/// A temporary folder in which other programs are run on files. It is deleted with this object.
class Workbench {
public:
    Workbench();
    Workbench(const Workbench&) = delete;
    Workbench& operator=(const Workbench&) = delete;
    ~Workbench();

    const std::filesystem::path& Folder() const { return _folder; }

    void Put(const std::string& file, const Bytes& contents) const;
    Bytes Get(const std::string& file) const;

    /// Runs a program in the folder, without a shell, and gives what it printed. Throws unless it succeeds.
    std::string Run(std::vector<std::string> command) const;

private:
    std::filesystem::path _folder;
};

} // namespace dusk
