// The application log: three levels, a filter, and pluggable sinks (stderr by default, captures in tests).
#pragma once

#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace OrcaWorks::Platform {

enum class LogLevel { Information = 0, Warning = 1, Error = 2, None = 3 };

struct LogEntry {
    LogLevel level;
    std::string message;
};

class Log {
public:
    using Sink = std::function<void(const LogEntry&)>;

    static void Info(std::string_view message) { Write(LogLevel::Information, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }
    static void Write(LogLevel level, std::string_view message);

    // Messages below this level are dropped before they reach any sink.
    static void SetFilter(LogLevel minimum);
    static LogLevel GetFilter();

    // Adds a sink and returns its id; the stderr sink is installed at start-up with id 0.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
    // Silences the default stderr sink (tests capture instead of printing).
    static void SetConsoleEnabled(bool enabled);

    // Replaces "{0}", "{1}", ... in `pattern` with the arguments, in the log texts' placeholder style.
    template <typename... Args>
    static std::string Format(std::string_view pattern, const Args&... args) {
        std::vector<std::string> values;
        (values.push_back(ToText(args)), ...);
        return FormatValues(pattern, values);
    }

private:
    template <typename T>
    static std::string ToText(const T& v) {
        std::ostringstream s;
        s << v;
        return s.str();
    }
    static std::string FormatValues(std::string_view pattern, const std::vector<std::string>& values);
};

// Collects every entry while alive; used by tests to assert on the system's own log texts.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogEntry>& Entries() const { return entries; }
    bool Contains(LogLevel level, std::string_view message) const;
    int Count(std::string_view message) const;
    void Clear() { entries.clear(); }

private:
    std::vector<LogEntry> entries;
    int sinkId;
};

}  // namespace OrcaWorks::Platform
