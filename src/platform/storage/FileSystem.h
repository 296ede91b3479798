// File and directory operations of the data directory; whole-file reads and crash-safe whole-file writes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/storage/InputFile.h"

namespace OrcaWorks::Platform {

// Paths are UTF-8 text. Every failure throws std::runtime_error whose message names the path and the
// operating system's reason, e.g. "Cannot write file '/data/Save.dat': No space left on device".
class FileSystem {
public:
    // The file's bytes through the bounded reader every input goes through (InputFile): at most `maxBytes` of
    // them, and of the kind `accept` allows.
    static std::vector<std::uint8_t> ReadAllBytes(const std::string& path, std::size_t maxBytes = InputFile::MAX_BYTES,
                                                  InputFile::Accept accept = InputFile::Accept::AnyFile);

    // Replaces the file atomically: the bytes go to a temporary file in the same directory, which is
    // flushed to the disk and then renamed over `path`. Readers, and a restart after a crash or power
    // loss, see either the old content or the new one, never a mix. The temporary file is removed when
    // the write fails. The directory must exist; new files are readable by their owner only.
    static void WriteAllBytes(const std::string& path, const std::vector<std::uint8_t>& bytes);

    // Appends `bytes` to the regular file at `path`, made readable by its owner only when it is new. A link or
    // a special file (a FIFO would block the caller for ever) at the path is refused.
    static void AppendToFile(const std::string& path, const std::string& bytes);

    // Removes the temporary files WriteAllBytes leaves in `directory` when the process dies mid-write
    // ("<name>.tmp-" and six letters or digits); nothing else is touched. A `directory` that is a link is left
    // alone: what it points to is not ours. Returns how many were removed.
    static int RemoveStaleTemporaries(const std::string& directory);

    // Moves a damaged file out of the way so that the next write cannot destroy what it held: to
    // "<path><suffix>", or "<path><suffix>-2", "-3"... when that exists; an earlier copy is never replaced.
    // Returns the new path.
    static std::string KeepAside(const std::string& path, const std::string& suffix);

    // True for a regular file (or a link to one); false for directories and missing paths.
    static bool FileExists(const std::string& path);
    // True when something, even a dangling link, stands at the path.
    static bool Exists(const std::string& path);
    // True for a link, whatever it points to.
    static bool IsLink(const std::string& path);
    // Removes a file; a path that does not exist is not an error, a directory is.
    static void DeleteFile(const std::string& path);

    static bool DirectoryExists(const std::string& path);
    // Creates the directory and any missing parents; an existing directory is not an error.
    static void CreateDirectory(const std::string& path);
    // Removes the directory with everything in it; a missing path is not an error, a file is.
    static void DeleteDirectory(const std::string& path);

    // `a` and `b` joined by one separator. `b` is always appended, even when it starts with a separator
    // ("/data" + "/x" is "/data/x"), so a key can never make a path escape to the root.
    static std::string Join(const std::string& a, const std::string& b);
};

}  // namespace OrcaWorks::Platform
