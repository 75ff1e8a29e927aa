#pragma once

#include "pack/support/FileSet.h"

namespace dusk {

/// The files as a zip that depends on nothing else: no clock, time zone or compressor. Entries are stored as they
/// are, since pictures and sounds are compressed already.
Bytes ZipFiles(const FileSet& files);

} // namespace dusk
