// A file-backed key-value store of texts: small settings and the save file's backup.
#pragma once

#include <map>
#include <string>

namespace OrcaWorks::Platform {

// Changes live in memory until Flush writes the whole store to its file. Main thread only.
class PreferenceStore {
public:
    // Loads `path` when it exists. A file that cannot be read or parsed is never fatal: a warning naming
    // it is logged, the file is moved aside to "<path>.corrupt" (so the next flush cannot destroy what
    // it held) and the store starts empty.
    explicit PreferenceStore(std::string path);
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    // The running engine's store in <data directory>/preferences.json, bound on first use; in memory only when
    // the data directory cannot be used. An engine reset drops it without flushing, so the next Shared() binds
    // again to the data directory in force then.
    static PreferenceStore& Shared();

    const std::string& Path() const { return path; }

    void SetString(const std::string& key, const std::string& value);
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    bool HasKey(const std::string& key) const;
    // Deleting a missing key does nothing.
    void DeleteKey(const std::string& key);

    // Replaces the file atomically with the whole store. On failure it logs a warning naming the file and
    // the reason and returns false; the values stay in memory for a later flush. A store in memory only returns
    // false without a warning.
    bool Flush();

private:
    void Load();
    void KeepAside(const std::string& reason);

    std::string path;
    std::map<std::string, std::string> values;
};

}  // namespace OrcaWorks::Platform
