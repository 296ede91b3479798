// Writes a replay in the form ReplayFileReader reads, one tap per line so that a changed replay reads in a diff.
#pragma once

#include <filesystem>
#include <iostream>
#include <ostream>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "content/ReplayFile.h"

namespace OrcaWorks::TrailKnot::Content {

class ReplayFileWriter {
public:
    ReplayFileWriter() = delete;

    // The file's text; the level is named relative to `replayPath`'s folder, as the reader resolves it.
    static std::string Format(const ReplayFile& replay, const std::filesystem::path& replayPath);
    // One tap as the file holds it: "at", its cell, screen point or button, its "sweep" (with "sweepAt") when
    // it has one, and its "release" when it names one.
    static nlohmann::json TapToJson(const ReplayTap& tap);
    // Writes the file as Platform::OutputFile does ("-" is `standardOutput`), replacing one already there; throws
    // OutputFile::Refused for a path that must not be written, std::runtime_error naming the reason when the write
    // fails.
    static void Write(const ReplayFile& replay, const std::filesystem::path& replayPath,
                      std::ostream& standardOutput = std::cout);
};

}  // namespace OrcaWorks::TrailKnot::Content
