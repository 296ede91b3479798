/*
 * Turns each level event into a JSON object and appends it to a file. The public methods differ
 * only in the event name they pass to Write, which adds the times, settles the path and appends. A
 * std::runtime_error on the way drops that event and lets the game go on.
 */
#include "platform/services/JsonLinesAnalytics.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/storage/DataDirectory.h"
#include "platform/storage/FileSystem.h"

namespace OrcaWorks::Platform {

namespace {
std::string UtcNow() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}
}  // namespace

JsonLinesAnalytics::JsonLinesAnalytics(std::string path) : path(std::move(path)) {}

void JsonLinesAnalytics::LevelStarted(int levelNumber, const Parameters& parameters) {
    Write("LevelStarted", levelNumber, parameters);
}
void JsonLinesAnalytics::LevelCompleted(int levelNumber, const Parameters& parameters) {
    Write("LevelCompleted", levelNumber, parameters);
}
void JsonLinesAnalytics::LevelFailed(int levelNumber, const Parameters& parameters) {
    Write("LevelFailed", levelNumber, parameters);
}

void JsonLinesAnalytics::Write(const char* event, int levelNumber, const Parameters& parameters) {
    nlohmann::json line = {{"event", event},
                           {"level", levelNumber},
                           {"time", Engine::Current().GetClock().unscaledTime},
                           {"utc", UtcNow()}};
    if (!parameters.empty()) line["parameters"] = parameters;
    try {
        // Assigned only once the directory is known, so a throw here leaves the path empty and the
        // next event tries again.
        if (path.empty()) path = FileSystem::Join(DataDirectory::Get(), FILE_NAME);
        // dump() without an indent escapes line breaks inside strings, so each event stays on one
        // line.
        FileSystem::AppendToFile(path, line.dump() + '\n');
    } catch (const std::runtime_error& e) {
        // Only the warning is limited to one; later events still try to write.
        if (!warned) Log::Warning(std::string("Analytics: events are not recorded: ") + e.what());
        warned = true;
    }
}

}  // namespace OrcaWorks::Platform
