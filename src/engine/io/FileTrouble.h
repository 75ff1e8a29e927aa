#pragma once

#include <boost/describe/enum.hpp>

namespace dusk {

/// What keeps a file from use, in terms that whoever owns the file can act on.
enum class FileTrouble {
    /// Another program holds it.
    InUse,
    /// The system refuses this user access to it.
    AccessRefused,
    /// What has its name is no file that can be opened: a folder, or a link that leads nowhere.
    NotAFile,
    DiskFull,
    /// Anything else: the disk failed to read or write, or has gone.
    DiskFault,
};
BOOST_DESCRIBE_ENUM(FileTrouble, InUse, AccessRefused, NotAFile, DiskFull, DiskFault)

/// The trouble that an errno value stands for.
FileTrouble TroubleOf(int systemError);

} // namespace dusk
