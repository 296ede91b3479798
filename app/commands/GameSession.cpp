/*
 * Boots the game without a window and gives its caller a handle to load levels, advance frames and
 * look at the board. The constructor builds everything in a fixed order: settings, framework,
 * systems, content, scenes, state machine, cameras, scene objects and last the level controllers
 * with their list. After that LoadLevel picks a level, and RunUntilReady or Tick moves the engine
 * on and frames the board when the level becomes ready. The state queries read the engine's
 * current systems on each call, so they follow the running game instead of a copy kept here.
 */
#include "commands/GameSession.h"

#include <stdexcept>
#include <string>

#include "audio/GameSoundNames.h"
#include "board/Character.h"
#include "board/GridElement.h"
#include "board/GridManager.h"
#include "board/InputController.h"
#include "board/InputSystem.h"
#include "content/GameContent.h"
#include "content/SoundComponentBuilder.h"
#include "content/StarTemplateBuilder.h"
#include "flow/AllLevels.h"
#include "flow/BonusLevelController.h"
#include "flow/CustomLevelController.h"
#include "flow/DefaultLevelController.h"
#include "flow/GameReadyState.h"
#include "flow/GameStateSystem.h"
#include "flow/LevelSpawnManager.h"
#include "flow/LevelSystem.h"
#include "flow/SceneSystem.h"
#include "framework/Orca.h"
#include "persistence/SaveSystem.h"
#include "platform/engine/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/random/Random.h"
#include "rewards/StarCollector.h"
#include "rewards/StarPoolController.h"
#include "services/AppSystem.h"
#include "services/CameraSystem.h"
#include "services/GamePlayPoolSystem.h"
#include "services/ScoreSystem.h"
#include "services/TimeScaleSystem.h"
#include "services/TutorialSystem.h"
#include "ui/BoardFocus.h"
#include "ui/DeadEndNotice.h"
#include "ui/LoadingWindow.h"
#include "ui/NoRouteToast.h"
#include "ui/PlayFeedbacks.h"
#include "ui/WindowSystem.h"
#include "ui/WonStarsFlight.h"

namespace OrcaWorks::TrailKnot::App {

using namespace Platform;
using Systems::Orca;

namespace {
constexpr const char* GAME_SCENE_PATH = "Scenes/Game.scene";
}  // namespace

// Wraps the level in a list of one and lets the other constructor boot everything. That one does
// not call LoadLevel, so index 0 is loaded here, once the controllers and the list are in place.
GameSession::GameSession(std::shared_ptr<Systems::LevelData> level, std::uint64_t seed)
    : GameSession(std::vector{std::move(level)}, seed) {
    LoadLevel(0);
}

GameSession::GameSession(std::vector<std::shared_ptr<Systems::LevelData>> levelList, std::uint64_t seed, Start start,
                         const std::filesystem::path& contentDir, const std::function<void()>& startServices)
    : levels(std::make_shared<Systems::AllLevels>()) {
    levels->Levels.assign(levelList.begin(), levelList.end());
    // Seeded ahead of the framework and the systems, so whatever they draw from the shared
    // generator while starting already follows the seed.
    Random::Shared().Seed(seed);
    Content::GameContent::ApplySettings(contentDir);
    GameObject::Create("Orca")->AddComponent<Orca>();
    Systems::SaveSystem::InstallAsSaveStore();
    // The results of these calls are dropped; they are made for their effect, in this order,
    // before the content below is loaded.
    Orca::GetSystem<Systems::SaveSystem>();
    Orca::GetSystem<Systems::AppSystem>();
    Orca::GetSystem<Systems::CameraSystem>();
    Orca::GetSystem<Systems::TimeScaleSystem>();
    Orca::GetSystem<Systems::ScoreSystem>();
    Orca::GetSystem<UI::WindowSystem>();
    // When the catalogue does not open, the opening screen, pictures and windows are all skipped
    // and the boot goes on without them. When it does, the opening screen is shown before the rest
    // is loaded.
    if (Content::GameContent::OpenCatalogue(contentDir)) {
        if (start == Start::MainMenu) Content::GameContent::ShowOpeningScreen();
        Content::GameContent::LoadPicturesAndWindows();
    }
    // Every level is played in the game scene, made afresh on each level load.
    Engine::Current().Scenes().RegisterSceneBuilder(GAME_SCENE_PATH, [](Scene&) {});
    auto* scenes = Orca::GetSystem<Systems::SceneSystem>();
    scenes->SetGameScenes({Systems::SceneReference(GAME_SCENE_PATH)});
    scenes->SetStartUp(start == Start::MainMenu ? Systems::SceneSystem::StartUp::MainMenu
                                                : Systems::SceneSystem::StartUp::Caller);
    // The caller's hook may be empty, and calling an empty std::function throws, hence the test.
    // It runs after the scene settings and before the state machine is fetched below.
    if (startServices) startServices();
    // The state machine shows the main menu as it starts, so it comes once the window templates are in.
    for (const auto& state : Orca::GetSystem<Systems::GameStateSystem>()->GameStates())
        if (auto* ready = dynamic_cast<Systems::GameReadyState*>(state.get()))
            ready->SetTapHandTutorialPresenter(&Systems::TutorialSystem::ShowTapHandTutorial);
    Orca::GetSystem<Systems::GamePlayPoolSystem>();
    Orca::GetSystem<Systems::InputSystem>();

    // Made here, after the systems, and not in the initialiser list. Framing the board and
    // converting between screen and world use it without a check.
    cameras.emplace();

    GameObject::Create("InputController")->AddComponent<Inputs::InputController>();
    GameObject::Create("NoRouteToast")->AddComponent<UIs::NoRouteToast>();
    GameObject::Create("DeadEndNotice")->AddComponent<UIs::DeadEndNotice>();
    GameObject::Create("BoardFocus")->AddComponent<UIs::BoardFocus>();
    GameObject* starPool = GameObject::Create("StarPool");
    starPool->AddComponent<StarPoolController>(Content::StarTemplateBuilder::Build());
    Content::SoundComponentBuilder::Add(*starPool, {Systems::GameSoundNames::STAR});
    GameObject::Create("StarCollector")->AddComponent<StarCollector>();
    GameObject::Create("PlayFeedbacks")->AddComponent<UIs::PlayFeedbacks>();
    GameObject::Create("WonStarsFlight")->AddComponent<UIs::WonStarsFlight>();

    // The board's spawn manager lives in the main scene: the game scene it spawns into is made afresh on every
    // level load. A controller for each kind of level sits under the level system, which picks among them.
    GameObject::Create("LevelSpawnManager")->AddComponent<Systems::LevelSpawnManager>();
    auto* levelSystem = Orca::GetSystem<Systems::LevelSystem>();
    GameObject::CreateChild("DefaultLevelController", levelSystem->GetGameObject())
        ->AddComponent<Systems::DefaultLevelController>();
    GameObject::CreateChild("CustomLevelController", levelSystem->GetGameObject())
        ->AddComponent<Systems::CustomLevelController>();
    GameObject::CreateChild("BonusLevelController", levelSystem->GetGameObject())
        ->AddComponent<Systems::BonusLevelController>();
    levelSystem->SetAllLevels(levels);
}

std::filesystem::path GameSession::DefaultContentDir() { return TRAILKNOT_CONTENT_DIR; }

// The index counts from 0 and is passed on unchanged as the level number. With three levels, 0 to
// 2 load and 3 throws before the level system is touched.
void GameSession::LoadLevel(std::size_t index) {
    if (index >= levels->Levels.size()) throw std::out_of_range("no level at index " + std::to_string(index));
    auto* levelSystem = Orca::GetSystem<Systems::LevelSystem>();
    levelSystem->SetCurrentLevelNumber(static_cast<int>(index));
    levelSystem->ConfigureAndLoadLevel();
}

std::size_t GameSession::LevelCount() const { return levels->Levels.size(); }

bool GameSession::RunUntilReady(double maxSeconds) {
    Engine& engine = Engine::Current();
    // The deadline is on the unscaled clock, so a change of the game's time scale does not stretch
    // the wait. With `maxSeconds` at 0 no frame runs and the current state is simply reported.
    const double end = engine.GetClock().unscaledTime + maxSeconds;
    // Ready to be played means the curtain is down too: while it fades out it still takes the taps.
    const auto playable = [this] { return IsReady() && !IsCurtainUp(); };
    while (!playable() && engine.GetClock().unscaledTime < end) engine.Tick();
    // A level that is ready behind a curtain still up at the deadline is framed all the same,
    // though the result is false.
    if (IsReady()) cameras->FrameBoard();
    // Remembered so that the next Tick does not take this readiness for a new one and frame the
    // board again.
    wasReady = IsReady();
    return playable();
}

void GameSession::Tick(float dt) {
    Engine::Current().Tick(dt);
    const bool ready = IsReady();
    // Frames on the change to ready, not on every ready frame. If four ticks end with not ready,
    // not ready, ready, ready, the board is framed once, after the third. A tick that ends outside
    // the ready state arms it again.
    if (ready && !wasReady) cameras->FrameBoard();
    wasReady = ready;
}

bool GameSession::IsReady() const {
    auto* states = Orca::GetSystem<Systems::GameStateSystem>();
    // Readiness is the type of the current state, so a class derived from the ready state counts
    // as well.
    return states != nullptr && dynamic_cast<Systems::GameReadyState*>(&states->CurrentGameState()) != nullptr;
}

// A curtain that is fading in or out counts as up, not just one fully shown. With no window system
// or no loading window there is nothing to wait for, and the answer is false.
bool GameSession::IsCurtainUp() {
    if (!Orca::IsRegistered<UI::WindowSystem>()) return false;
    const auto* curtain = Orca::GetSystem<UI::WindowSystem>()->Get<UIs::LoadingWindow>();
    return curtain != nullptr && (curtain->IsVisible() || curtain->IsAppearing() || curtain->IsDisappearing());
}

bool GameSession::IsWon() const {
    auto* states = Orca::GetSystem<Systems::GameStateSystem>();
    return states != nullptr && states->IsGameWon();
}

bool GameSession::IsFailed() const {
    auto* states = Orca::GetSystem<Systems::GameStateSystem>();
    return states != nullptr && states->IsGameFailed();
}

// Looked up on every call because a level load replaces the scene. The pointer may be null and
// should not be kept across a load.
Grids::GridManager* GameSession::Board() const {
    return Engine::Current().Scenes().FindComponent<Grids::GridManager>();
}

// Drops the depth of the projected point. The result depends on where the camera stands now, so a
// point taken before the board is framed does not hold afterwards.
Vector2 GameSession::ScreenPointOfCell(const Grids::GridElement& cell) const {
    const Vector3 screen = cameras->Main().WorldToScreenPoint(cell.TapPoint());
    return {screen.x, screen.y};
}

// Goes the other way from ScreenPointOfCell: a ray through the screen point, then the character on
// the very object whose collider was hit. A miss, a hit on something else and a character that has
// no cell all give nullptr.
Characters::Character* GameSession::CharacterAt(Vector2 screen) const {
    const auto hit = Physics::Raycast(cameras->Main().ScreenPointToRay(screen));
    if (!hit) return nullptr;
    auto* character = hit->collider->GetGameObject().GetComponent<Characters::Character>();
    return character != nullptr && character->GetGridElement() != nullptr ? character : nullptr;
}

}  // namespace OrcaWorks::TrailKnot::App
