// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a path names, asked without opening it (so that nothing ever waits
// on a FIFO), and how such a file is named in messages.

#include <sys/types.h>

#include <string>

namespace qv {

// Length of a regular file in bytes; -1 when it is missing, not a regular
// file or cannot be examined.
long long FileLength(const std::string& path);

// True when both paths name one existing file (the same device and inode),
// whatever the names.
bool SameFile(const std::string& a, const std::string& b);

// True when `path` names a folder (through links).
bool IsFolder(const std::string& path);

// The kind of a file that is not a regular one, as messages name it: "a
// folder", "a FIFO", "a device", "a socket" ("a file that is no regular
// file" for anything else).
std::string FileKindName(mode_t mode);

// "is a FIFO, not a regular file" and the like: why a file of that kind is
// refused where a regular file is meant.
std::string NotRegularReason(mode_t mode);

// Why `path` cannot be read as the regular file it is meant to be when it
// is there but is a FIFO, a device or a folder ("is a FIFO, not a regular
// file"); "" for a regular file, a missing one, or one that cannot be
// examined. Asked without opening it.
std::string NotRegularFileReason(const std::string& path);

// The system's text for an error number.
std::string ErrorText(int err);

}  // namespace qv
