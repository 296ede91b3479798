// A file a command writes its result to (a rendered frame, a screenshot, a replay), at a path the user named.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "platform/storage/InputError.h"

namespace OrcaWorks::Platform {

// A regular file, or a new one in an existing folder, is replaced atomically (FileSystem::WriteAllBytes); through a
// link, the file it points to is replaced and the link stays. The standard output - "-", or a path that is the
// very file the standard output is (/dev/stdout into a pipe) - is written in place, as that is where the bytes are
// meant to go. Anything else at the path (a device, a FIFO, a socket, a folder) is refused: a rename would put
// a regular file in place of it.
class OutputFile {
public:
    // The target cannot be used; the message names the path and the reason.
    class Refused : public InputError {
    public:
        using InputError::InputError;
    };

    static constexpr const char* STANDARD_OUTPUT = "-";

    // Checks the target now, so that a command refuses it before its work. Throws Refused.
    explicit OutputFile(std::string path);

    const std::string& Path() const { return path; }
    bool IsStandardOutput() const { return toStandardOutput; }

    // Checks the target again (it may have changed since), then writes `bytes`: to `standardOutput` for the
    // standard output, otherwise to the file. Throws Refused, or std::runtime_error naming the path and the
    // system's reason when the write fails.
    void Write(const std::vector<std::uint8_t>& bytes, std::ostream& standardOutput) const;

private:
    std::string path;
    bool toStandardOutput = false;
};

}  // namespace OrcaWorks::Platform
