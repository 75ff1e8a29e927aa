#include "support/TempFolder.h"

#include <cstdlib>
#include <string>
#include <system_error>

namespace dusk {

TempFolder::TempFolder() {
    // The capital shows up any code that lower-cases a whole path.
    std::string pattern = std::filesystem::temp_directory_path() / "Duskmirror-XXXXXX";
    if (!mkdtemp(pattern.data())) {
        throw std::system_error(errno, std::generic_category(), pattern);
    }
    _path = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

} // namespace dusk
