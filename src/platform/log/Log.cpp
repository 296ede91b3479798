/*
 * Passes each message that clears the filter to stderr, if enabled, and then to the sinks in the
 * order they were added, all from one state shared by the whole process. Placeholder expansion is
 * separate and happens before a message is written. LogCapture is a sink that lasts as long as its
 * object.
 */
#include "platform/log/Log.h"

#include <cstdio>
#include <utility>

namespace OrcaWorks::Platform {

namespace {
struct LogState {
    LogLevel filter = LogLevel::Information;
    // Stderr is governed by this flag and has no entry in sinks, so RemoveSink does not affect it.
    bool consoleEnabled = true;
    int nextId = 1;
    std::vector<std::pair<int, Log::Sink>> sinks;
};

// Built on first use, so logging also works from the initialisers of other static objects.
LogState& State() {
    static LogState state;
    return state;
}

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Information: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
        case LogLevel::None: break;
    }
    return "";
}
}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    LogState& state = State();
    // A level equal to the filter passes. None is the highest value, so as a filter it drops
    // everything, and as a message level it is never written.
    if (level < state.filter || level == LogLevel::None) return;
    const LogEntry entry{level, std::string(message)};
    if (state.consoleEnabled) std::fprintf(stderr, "[%s] %s\n", LevelName(level), entry.message.c_str());
    // Copy: a sink may add or remove sinks while being called.
    const auto sinks = state.sinks;
    // A sink removed during this loop still gets the current entry; one added starts with the
    // next.
    for (const auto& [id, sink] : sinks) sink(entry);
}

void Log::SetFilter(LogLevel minimum) { State().filter = minimum; }
LogLevel Log::GetFilter() { return State().filter; }

int Log::AddSink(Sink sink) {
    LogState& state = State();
    state.sinks.emplace_back(state.nextId, std::move(sink));
    // Ids only count up, so a stale id never removes a newer sink.
    return state.nextId++;
}

void Log::RemoveSink(int id) {
    auto& sinks = State().sinks;
    std::erase_if(sinks, [id](const auto& s) { return s.first == id; });
}

void Log::SetConsoleEnabled(bool enabled) { State().consoleEnabled = enabled; }

// Makes one pass and does not scan inserted text again, so braces inside a value stay as they are.
// With values "p" and "q", "{1} {x} {2}" becomes "q {x} {2}": anything that is not a number with a
// matching value is kept literally.
std::string Log::FormatValues(std::string_view pattern, const std::vector<std::string>& values) {
    std::string out;
    out.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '{') {
            const std::size_t close = pattern.find('}', i);
            // Rules out an unclosed brace and the empty "{}".
            if (close != std::string_view::npos && close > i + 1) {
                const std::string_view digits = pattern.substr(i + 1, close - i - 1);
                bool numeric = true;
                std::size_t index = 0;
                for (char c : digits) {
                    if (c < '0' || c > '9')
                        numeric = false;
                    else
                        index = index * 10 + static_cast<std::size_t>(c - '0');
                }
                if (numeric && index < values.size()) {
                    out += values[index];
                    // Moves to the closing brace; the loop's own increment then steps past it.
                    i = close;
                    continue;
                }
            }
        }
        // Only this one character is copied after a failed match, so a placeholder further in is
        // still found: "{a{0}}" with "p" gives "{ap}".
        out += pattern[i];
    }
    return out;
}

// The sink holds this object's address, so the destructor has to remove it. Entries dropped by the
// filter are not captured.
LogCapture::LogCapture() : sinkId(Log::AddSink([this](const LogEntry& e) { entries.push_back(e); })) {}
LogCapture::~LogCapture() { Log::RemoveSink(sinkId); }

// Matches the whole formatted text, not a part of it.
bool LogCapture::Contains(LogLevel level, std::string_view message) const {
    for (const auto& e : entries)
        if (e.level == level && e.message == message) return true;
    return false;
}

// Counts matches at every level.
int LogCapture::Count(std::string_view message) const {
    int n = 0;
    for (const auto& e : entries)
        if (e.message == message) ++n;
    return n;
}

}  // namespace OrcaWorks::Platform
