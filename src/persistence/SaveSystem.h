// Keeps all persistent state in one dictionary, writes it to "Save.dat" in the data directory, mirrors the
// bytes into the preference store as a backup, and saves every 90 seconds of game time and on pause.
#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "framework/BaseSystem.h"
#include "framework/IDirectWritable.h"
#include "framework/ISaveStore.h"
#include "persistence/SaveData.h"
#include "platform/async/Routine.h"
#include "platform/log/Log.h"
#include "platform/objects/Ref.h"
#include "platform/storage/SaveFormat.h"
#include "platform/storage/SaveValueConverter.h"

namespace OrcaWorks::Systems {

class SaveSystem : public BaseSystem<SaveSystem>, public ISaveStore {
public:
    static constexpr int HIBRIT_SAVE_DURATION = 90;
    // A save holds a few dozen small values (images go to files of their own); a larger file is damaged.
    static constexpr std::size_t MAX_SAVE_FILE_BYTES = std::size_t{16} * 1024 * 1024;
    // Written into the file and the backup with every write, so that a read takes the newer of the two.
    // Not part of the save data seen by the game.
    static constexpr const char* WRITE_NUMBER_KEY = "Orca.Save.WriteNumber";

    static std::string SavePath();
    static std::string SaveFileNameWithExtention() { return "Save.dat"; }
    static std::string SaveFullPath();
    static std::string SavePrefsBackupKey();
    // Throws std::invalid_argument for a key that cannot name a file (see DirectKeyProblem).
    static std::string GetDirectWriteablePath(const std::string& key);
    // Why `key` cannot name a direct-writable file: it holds '/', '\\', ".." or a NUL, so it could reach
    // outside "DirectPath". None for a usable key.
    static std::optional<std::string> DirectKeyProblem(const std::string& key);
    static bool HasSave();
    static bool HasBackup();
    static void DeleteSave();
    static void DeleteBackup();

    // Where the save format comes from: the application settings install a source; JSON without one.
    static void SetSaveFormatSource(std::function<Platform::SaveFormat()> source);
    // Makes the save system the store every system loads from and saves to, found or created on demand; the
    // boot of every program that keeps a save calls it before its first system starts, and again after an engine
    // reset, which forgets it with the savables and the format source.
    static void InstallAsSaveStore();

    void Read();
    void Write();

    template <typename T>
    void Set(const std::string& key, const T& value) {
        if (key.empty()) {
            Platform::Log::Warning("Key is null or empty");
            return;
        }
        if constexpr (std::is_base_of_v<IDirectWritable, T>) {
            SetDirectWritable(key, value.CloneWritable());
        } else {
            saveData[key] = Platform::SaveValueConverter<T>::ToValue(value);
            reportedUnreadable.erase(key);
        }
    }
    // A direct-writable value by pointer; an absent one, or a key that cannot name a file, is refused.
    void SetDirectWritable(const std::string& key, std::shared_ptr<IDirectWritable> value);

    template <typename T>
    void SetDefault(const std::string& key, const T& value) {
        if (saveData.find(key) == saveData.end()) Set(key, value);
    }

    // The stored value, or `defaultValue`. A whole number asked for as a double is that amount. A stored value
    // that cannot be read as a T is reported as an error and `defaultValue` takes its place, as for a mistyped
    // saved field: a save edited by hand or written by another build never stops the game. The entry stays
    // until the key is set again.
    template <typename T>
    T Get(const std::string& key, T defaultValue) const {
        if (key.empty()) {
            Platform::Log::Warning("Key is null or empty. Returning default value for requested type.");
            return defaultValue;
        }
        const auto it = saveData.find(key);
        if (it == saveData.end()) return defaultValue;
        if constexpr (std::is_same_v<T, double>) {
            if (const int* whole = std::get_if<int>(&it->second)) return *whole;
        }
        try {
            return Platform::SaveValueConverter<T>::FromValue(it->second);
        } catch (const std::exception& e) {
            ReportUnreadable(key, e.what());
            return defaultValue;
        }
    }
    bool HasKey(const std::string& key) const { return saveData.find(key) != saveData.end(); }

    template <typename T>
    bool TryGetDirectWritable(const std::string& key, T& value) const {
        value = T();
        if (auto it = directWritableSaveData.find(key); it != directWritableSaveData.end()) {
            if (auto* stored = dynamic_cast<const T*>(it->second.get())) {
                value = *stored;
                return true;
            }
        }
        const std::optional<std::vector<std::uint8_t>> bytes = ReadDirectWritableFile(key);
        if (!bytes) return false;
        try {
            value.SetWritable(*bytes);
        } catch (const std::exception& e) {
            Platform::Log::Warning(std::string("Reading error: ") + e.what());
            value = T();
            return false;
        }
        return true;
    }

    void Load(ISavable* target, const std::string& typeName) override;
    void Save(ISavable* source, const std::string& typeName) override;
    void SaveDefaults(ISavable* source, const std::string& typeName) override;
    void LoadAll();
    void SaveAll();

    bool IsFirstRun() const { return isFirstRun; }
    // False when the data directory could not be used at start: the session then keeps its values in memory.
    bool IsDiskUsable() const { return diskUsable; }
    // True when the last Write put the save file and every direct-writable file on the disk.
    bool WroteToDisk() const { return wroteToDisk; }
    const SaveData& GetSaveData() const { return saveData; }
    std::size_t SavableCount() const { return savables().size(); }

    void Initialize() override;

protected:
    void OnApplicationPause(bool paused) override;
    void DescribeSavedFields(SavedFieldList& /*fields*/) override {}

private:
    static Platform::SaveFormat DataFormat();
    static std::vector<Platform::Ref<ISavable>>& savables();
    static void Remember(ISavable* savable);
    // The error for a stored value that cannot be read as the type its reader asks for; told once for each value
    // read or set, however often it is asked for.
    void ReportUnreadable(const std::string& key, const std::string& problem) const;
    struct Candidate;
    std::optional<std::vector<std::uint8_t>> ReadDirectWritableFile(const std::string& key) const;
    // "DirectPath" is a folder of the data directory itself, not a link.
    static bool DirectPathUsable();
    void PrepareStorage();
    std::optional<Candidate> ReadSaveFile();
    std::optional<Candidate> ReadBackup();
    void StartHibritSave();
    Platform::Routine HibritSaveRoutine();
    void SaveToDisk();

    SaveData saveData;
    std::map<std::string, std::shared_ptr<IDirectWritable>> directWritableSaveData;
    bool isFirstRun = false;
    bool isSessionFirstRead = true;
    bool hibritSave = true;
    Platform::RoutineHandle hibritSaveRoutine;
    bool storagePrepared = false;
    bool diskUsable = true;
    bool wroteToDisk = false;
    int writeNumber = 0;  // of the newest write read or made in this run
    // Keys whose stored value has been reported unreadable; cleared by a read, a key by setting it.
    mutable std::set<std::string> reportedUnreadable;
};

}  // namespace OrcaWorks::Systems
