/*
 * Sorts errno values into the few kinds of trouble that callers tell apart; a value with no case
 * of its own, 0 included, comes out as DiskFault.
 */
#include "engine/io/FileTrouble.h"

#include <cerrno>

namespace dusk {

FileTrouble TroubleOf(int systemError) {
    switch (systemError) {
    case EBUSY:
    case ETXTBSY:
        return FileTrouble::InUse;
    case EACCES:
    case EPERM:
    case EROFS:
        return FileTrouble::AccessRefused;
    case EISDIR:
    case ENOTDIR:
    case ENOENT:
    case ELOOP:
        return FileTrouble::NotAFile;
    case ENOSPC:
    case EDQUOT:
        return FileTrouble::DiskFull;
    default:
        return FileTrouble::DiskFault;
    }
}

} // namespace dusk
