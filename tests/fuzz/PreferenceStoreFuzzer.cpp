// The preference store loads any file without failing: bad files are kept aside and the store starts empty; a
// store that loaded flushes and loads again to the same values.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/log/Log.h"
#include "platform/storage/PreferenceStore.h"

namespace {
std::filesystem::path folder;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    OrcaWorks::Platform::Log::SetConsoleEnabled(false);
    folder = std::filesystem::temp_directory_path() / ("trailknot-fuzz-preferences-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using OrcaWorks::Platform::PreferenceStore;
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "preferences.json").string();
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    PreferenceStore store(path);
    if (!store.HasKey("fuzz.probe")) store.SetString("fuzz.probe", "kept");
    if (!store.Flush()) std::abort();
    const PreferenceStore again(path);
    if (again.GetString("fuzz.probe") != store.GetString("fuzz.probe")) std::abort();
    return 0;
}
