/*
 * Loads the replays and their levels once, then runs each of them in every round on a fresh engine
 * and holds the outcome against two measures: the result recorded in the file, if there is one,
 * and the first report kept in its entry. A replay adds at most one finding a round, since each
 * failed check moves on to the next replay.
 */
#include "ReplaySoak.h"

#include <algorithm>
#include <exception>

#include "session/ReplayRunner.h"

namespace OrcaWorks::TrailKnot::Soak {

namespace {
// The first key, from the top, at which two reports differ, and both values there.
std::string FirstDifference(const nlohmann::json& expected, const nlohmann::json& actual) {
    const nlohmann::json patch = nlohmann::json::diff(expected, actual);
    if (patch.empty()) return "";
    const nlohmann::json& change = patch.front();
    const nlohmann::json::json_pointer at(change["path"].get<std::string>());
    // A new key is absent from the expected report and a dropped one from the actual, which gives
    // "(nothing)" on that side.
    const std::string was = expected.contains(at) ? expected[at].dump() : "(nothing)";
    const std::string now = actual.contains(at) ? actual[at].dump() : "(nothing)";
    return change["path"].get<std::string>() + " was " + was + ", now " + now;
}
}  // namespace

ReplaySoak::ReplaySoak(const std::filesystem::path& replayDir) {
    std::vector<std::filesystem::path> paths;
    for (const auto& entry : std::filesystem::directory_iterator(replayDir))
        if (entry.path().string().ends_with(".replay.json")) paths.push_back(entry.path());
    // Directory order is unspecified; sorting keeps the order of play and of findings the same
    // from run to run.
    std::sort(paths.begin(), paths.end());
    for (const std::filesystem::path& path : paths) {
        Entry entry{path.filename().string(), Content::ReplayFileReader::Read(path.string()), {}, nullptr};
        entry.level = Content::LevelLoader::Load(entry.replay.levelPath);
        replays.push_back(std::move(entry));
    }
}

std::size_t ReplaySoak::PlayRound(int round, FreshStart& start, SoakFindings& findings) {
    std::size_t same = 0;
    for (Entry& entry : replays) {
        const std::string where = "round " + std::to_string(round) + ", replay " + entry.name;
        start.Begin();
        nlohmann::json report;
        try {
            report = Session::ReplayRunner::Run(entry.replay, entry.level.data);
        } catch (const std::exception& e) {
            findings.Add(where + ": threw " + e.what());
            // The run is not ended here; the next Begin or the destructor of the start does that.
            continue;
        }
        start.End();
        if (entry.replay.expect && report["result"] != *entry.replay.expect) {
            findings.Add(where + ": ended " + report["result"].dump() + ", recorded as \"" + *entry.replay.expect +
                         "\"");
            continue;
        }
        // Reached only after the result check, so a replay that failed in the first round gets its
        // measure from a later one.
        if (entry.firstReport.is_null()) {
            entry.firstReport = std::move(report);
            ++same;
            continue;
        }
        const std::string difference = FirstDifference(entry.firstReport, report);
        if (!difference.empty()) {
            findings.Add(where + ": the report changed from the first round: " + difference);
            continue;
        }
        ++same;
    }
    return same;
}

}  // namespace OrcaWorks::TrailKnot::Soak
