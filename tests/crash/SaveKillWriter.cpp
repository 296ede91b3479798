// The writer of the kill-during-write test: it starts like the game (registry, save system, one saving
// system), prints what it loaded, then saves ever-changing values through the pause handler until it is
// killed. scripts/kill-test.sh kills it at random moments and checks each next start.
//
// Output, one line each, flushed at once:
//   start COUNT consistent 0|1 warnings N leftovers N    after the start-up: the loaded count, whether its
//                                                        other fields belong to the same write, how many
//                                                        warnings and errors the read logged, and how many
//                                                        temporary files are left in the data directory
//   saved COUNT                                          after each write has returned
#include <cstdio>
#include <filesystem>
#include <string>

#include "framework/BaseSystem.h"
#include "framework/Orca.h"
#include "persistence/SaveSystem.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/objects/GameObject.h"
#include "platform/storage/DataDirectory.h"

namespace {

using namespace OrcaWorks;

// A count and two values derived from it, so that a file mixing two writes shows.
class CounterSystem : public Systems::BaseSystem<CounterSystem> {
public:
    int count = 0;
    std::string note;
    double half = 0.0;

    void Next() {
        ++count;
        // Lengths vary, so that a torn write cannot end at the same size as a whole one.
        note.assign(static_cast<std::size_t>(count % 997), static_cast<char>('a' + count % 26));
        half = count / 2.0;
    }
    bool Consistent() const {
        return note == std::string(static_cast<std::size_t>(count % 997), static_cast<char>('a' + count % 26)) &&
               half == count / 2.0;
    }

    void DescribeSavedFields(Systems::SavedFieldList& fields) override {
        fields.Add("Orca.Crash.Count", count);
        fields.Add("Orca.Crash.Note", note);
        fields.Add("Orca.Crash.Half", half);
    }
};

int CountTemporaries(const std::string& directory) {
    int count = 0;
    std::error_code ignored;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(directory, ignored))
        if (entry.path().filename().string().find(".tmp-") != std::string::npos) ++count;
    return count;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: save_kill_writer DATA_DIR\n");
        return 2;
    }
    Platform::Log::SetConsoleEnabled(false);
    Platform::DataDirectory::SetOverride(argv[1]);
    int warnings = 0;
    CounterSystem* counter = nullptr;
    {
        const Platform::LogCapture log;
        Platform::Engine& engine = Platform::Engine::Current();
        Platform::GameObject::Create("Orca")->AddComponent<Systems::Orca>();
        counter = Systems::Orca::GetSystem<CounterSystem>();
        engine.SetApplicationPaused(false);  // the resume the platform reports at start-up
        for (const auto& entry : log.Entries())
            if (entry.level != Platform::LogLevel::Information) ++warnings;
    }
    std::printf("start %d consistent %d warnings %d leftovers %d\n", counter->count, counter->Consistent() ? 1 : 0,
                warnings, CountTemporaries(argv[1]));
    std::fflush(stdout);
    Platform::Engine& engine = Platform::Engine::Current();
    for (;;) {
        counter->Next();
        engine.SetApplicationPaused(true);
        std::printf("saved %d\n", counter->count);
        std::fflush(stdout);
        engine.SetApplicationPaused(false);
    }
}
