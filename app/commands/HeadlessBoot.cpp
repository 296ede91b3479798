/*
 * Starts the registry and the few systems that have values to save, runs frames for a given time
 * and pauses to write the save. It prints one JSON line and returns 0 only if a save exists
 * afterwards. No level is loaded.
 */
#include "commands/HeadlessBoot.h"

#include "flow/GameStateSystem.h"
#include "flow/LevelSystem.h"
#include "framework/Orca.h"
#include "persistence/SaveSystem.h"
#include "platform/engine/Engine.h"
#include "platform/objects/GameObject.h"
#include "platform/storage/DataDirectory.h"

namespace OrcaWorks::TrailKnot::App {

using Platform::Engine;
using Systems::Orca;
using Systems::SaveSystem;

int RunHeadlessBoot(double seconds, std::ostream& out) {
    Engine& engine = Engine::Current();
    Platform::GameObject::Create("Orca")->AddComponent<Orca>();
    // Installed before the save system is fetched and before the other systems below store their
    // defaults.
    SaveSystem::InstallAsSaveStore();
    SaveSystem* save = Orca::GetSystem<SaveSystem>();
    if (save == nullptr) {
        out << "{\"error\":\"the save system did not start\"}\n";
        return 1;
    }
    // Taken before the frames run and the pause writes a save, so it describes the start of the
    // run.
    const bool firstRun = save->IsFirstRun();
    // The systems whose values the save keeps; they store their defaults on the first run.
    Orca::GetSystem<Systems::GameStateSystem>();
    Orca::GetSystem<Systems::LevelSystem>();
    engine.SetApplicationPaused(false);  // the platform reports one resume at start-up
    engine.RunSeconds(seconds);
    const int frames = engine.GetClock().frameCount;
    engine.SetApplicationPaused(true);  // writes the save
    const bool saved = SaveSystem::HasSave();
    out << "{\"dataDir\":\"" << Platform::DataDirectory::Get() << "\",\"firstRun\":" << (firstRun ? "true" : "false")
        << ",\"frames\":" << frames << ",\"gameTime\":" << engine.GetClock().time
        << ",\"saved\":" << (saved ? "true" : "false") << ",\"keys\":" << save->GetSaveData().size() << "}\n";
    // Comes after the summary, which still reads the clock and the save system.
    engine.Quit();
    return saved ? 0 : 1;
}

}  // namespace OrcaWorks::TrailKnot::App
