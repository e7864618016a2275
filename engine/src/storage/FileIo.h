#pragma once

#include <string>
#include <string_view>

// Plain POSIX file access shared by the storage services. Paths are used as
// given (callers resolve them); failures log one line naming the path.
namespace eng::detail {

enum class ReadStatus { Ok, Missing, Failed };

// Reads the whole regular file at `path` into `out`.
ReadStatus readWholeFile(const std::string& path, std::string& out);

// Replaces the file at `path` with `data` so that a reader (or a crash) sees
// either the old content or the new, never a mix: the data goes to a
// temporary file in the same folder, is synced to disk, then renamed over
// the target. On failure the target is untouched and no temporary is left.
bool writeFileAtomically(const std::string& path, std::string_view data);

// Removes the temporaries that writes of `path` interrupted by a kill or a
// power cut left beside it ("<file>.tmp-" and six letters or digits), each
// one logged. Only regular files of exactly that name go; returns how many.
int removeInterruptedWrites(const std::string& path);

// Moves the file at `path` aside without replacing any file already there:
// to "<path><suffix>", or when that is taken to "<path><suffix>-2", "-3" and
// so on. Returns the name used, or an empty text (errno set) on failure.
std::string moveAside(const std::string& path, const std::string& suffix);

} // namespace eng::detail
