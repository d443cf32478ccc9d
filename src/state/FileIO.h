// Whole-file reading and replacing for the game files.
//
// Only regular files are read: a folder, a named pipe, a device or a socket is refused before a
// byte is read (it is looked at with stat and opened without waiting, so a pipe with no writer
// cannot hold the game). Replacing a file keeps what the user set up around it: a read-only file
// is refused, the new file gets the old one's permissions (and owner, where we may set it), and a
// symbolic link is written through: the link stays, and the file it leads to is replaced by a
// temporary file made beside that file and renamed over it.
//
// Every failure comes back as one sentence naming the file and what went wrong in plain words:
//   "Cannot open file X: there is no such file."
//   "Cannot create file X: it is read-only."
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "state/FileResult.h"

namespace marevast {

// Reads the regular file at path into out, at most limit bytes (one more is read when the file is
// longer, so the caller sees it is too long without reading a huge file). Failure:
// "Cannot open file X: <why>."
FileResult ReadWholeFile(const std::string& path, std::size_t limit, std::vector<uint8_t>& out);

// Writes bytes to a temporary file beside the file path leads to, flushes it to disk and renames
// it over that file. When any step fails the temporary file is removed, an existing file stays
// whole, and the result is "Cannot create file X: <why>." (X as given).
FileResult ReplaceFile(const std::string& path, std::span<const uint8_t> bytes);

// "Cannot open file X: why." and "Cannot create file X: why.".
std::string CannotOpenMessage(const std::string& path, const std::string& why);
std::string CannotCreateMessage(const std::string& path, const std::string& why);

}  // namespace marevast
