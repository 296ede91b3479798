/*
 * Builds a playable game in code and drives it frame by frame. The constructor seeds the random
 * numbers, brings up the systems, loads the content, then adds the cameras and the scene pieces,
 * and hands over the level list last; later steps rely on earlier ones. LoadLevel only starts a
 * load, and the level becomes ready while RunUntilReady or Tick advances the engine. Both then fit
 * the camera to the board, sharing wasReady to notice the moment of change. The state queries ask
 * the live systems each time and keep no copy.
 */
#include "commands/GameSession.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>

#include "board/Character.h"
#include "board/GridElement.h"
#include "board/GridManager.h"
#include "board/InputController.h"
#include "board/InputSystem.h"
#include "commands/GameContent.h"
#include "content/StarTemplateBuilder.h"
#include "flow/AllLevels.h"
#include "flow/DefaultLevelController.h"
#include "flow/GameReadyState.h"
#include "flow/GameStateSystem.h"
#include "flow/LevelSystem.h"
#include "flow/SceneSystem.h"
#include "framework/Orca.h"
#include "persistence/SaveSystem.h"
#include "platform/camera/Screen.h"
#include "platform/engine/Engine.h"
#include "platform/random/Random.h"
#include "platform/rendering/MeshRenderer.h"
#include "rewards/StarCollector.h"
#include "rewards/StarPoolController.h"
#include "services/AppSystem.h"
#include "services/CameraSystem.h"
#include "services/GamePlayPoolSystem.h"
#include "services/ScoreSystem.h"
#include "services/TimeScaleSystem.h"
#include "services/TutorialSystem.h"
#include "slots/SlotsHandler.h"
#include "slots/TargetSlotsHandler.h"
#include "ui/LoadingWindow.h"
#include "ui/NoRouteToast.h"
#include "ui/PlayFeedbacks.h"
#include "ui/WindowSystem.h"
#include "ui/WonStarsFlight.h"

namespace OrcaWorks::TrailKnot::App {

using namespace Platform;
using Systems::Orca;

namespace {
constexpr const char* MAIN_CAMERA_TAG = Systems::CameraSystem::MAIN_CAMERA_TAG;
constexpr const char* GAME_SCENE_PATH = "Scenes/Game.scene";
constexpr float UI_CAMERA_DEPTH = 1000.0f;  // below the board, out of the main camera's sight
constexpr float CAMERA_HEIGHT = 30.0f;
constexpr float FRAME_MARGIN = 1.15f;  // room around the board and the slots
}  // namespace

// Wraps the level in a list of one and lets the main constructor do the boot with Start::Level.
// Only when that is complete does the body load index 0.
GameSession::GameSession(std::shared_ptr<Systems::LevelData> level, std::uint64_t seed)
    : GameSession(std::vector{std::move(level)}, seed) {
    LoadLevel(0);
}

GameSession::GameSession(std::vector<std::shared_ptr<Systems::LevelData>> levelList, std::uint64_t seed, Start start,
                         const std::filesystem::path& contentDir, const std::function<void()>& startServices)
    : levels(std::make_shared<Systems::AllLevels>()) {
    // Copies the shared pointers, not the levels, so the session and its caller own the same level
    // data.
    levels->Levels.assign(levelList.begin(), levelList.end());
    // Seeded before the systems and scene pieces exist, so that whatever they draw from the shared
    // generator while being made already follows from `seed`.
    Random::Shared().Seed(seed);
    GameContent::ApplySettings(contentDir);
    // The registry object goes first because the GetSystem calls below all go through Orca. Their
    // results are dropped: the calls are made to bring the systems up in this order.
    GameObject::Create("Orca")->AddComponent<Orca>();
    Orca::GetSystem<Systems::SaveSystem>();
    Orca::GetSystem<Systems::AppSystem>();
    Orca::GetSystem<Systems::CameraSystem>();
    Orca::GetSystem<Systems::TimeScaleSystem>();
    Orca::GetSystem<Systems::ScoreSystem>();
    Orca::GetSystem<UI::WindowSystem>();
    // With an unusable index the session carries on without pictures and window templates. The
    // opening screen goes up before the loading, which ticks frames, so that it can be seen
    // meanwhile.
    if (GameContent::OpenCatalogue(contentDir)) {
        if (start == Start::MainMenu) GameContent::ShowOpeningScreen();
        GameContent::LoadPicturesAndWindows();
    }
    // Every level is played in the game scene, made afresh on each level load.
    Engine::Current().Scenes().RegisterSceneBuilder(GAME_SCENE_PATH, [](Scene&) {});
    auto* scenes = Orca::GetSystem<Systems::SceneSystem>();
    scenes->SetGameScenes({GAME_SCENE_PATH});
    scenes->SetStartUp(start == Start::MainMenu ? Systems::SceneSystem::StartUp::MainMenu
                                                : Systems::SceneSystem::StartUp::Caller);
    // An empty std::function throws when called, and empty is the default here, hence the test.
    if (startServices) startServices();
    // The state machine shows the main menu as it starts, so it comes once the window templates are in.
    for (const auto& state : Orca::GetSystem<Systems::GameStateSystem>()->GameStates())
        if (auto* ready = dynamic_cast<Systems::GameReadyState*>(state.get()))
            ready->SetTapHandTutorialPresenter(&Systems::TutorialSystem::ShowTapHandTutorial);
    Orca::GetSystem<Systems::GamePlayPoolSystem>();
    Orca::GetSystem<Systems::InputSystem>();

    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag(MAIN_CAMERA_TAG);
    camera = cameraObject->AddComponent<Camera>();
    camera->SetOrthographic(true);
    // Looking straight down with world +z (the slot side) at the top of the screen.
    cameraObject->GetTransform().SetRotation(Quaternion::LookRotation(Vector3::Down(), Vector3::Forward()));
    // The camera is orthographic, so its height does not change the size of the picture; it only
    // has to be above the board.
    cameraObject->GetTransform().SetPosition({0.0f, CAMERA_HEIGHT, 0.0f});

    // The user-interface camera, for canvases drawn through a camera and effects started at a world object's
    // screen spot; it looks at nothing of the board.
    GameObject* uiCameraObject = GameObject::Create("UI Camera");
    uiCameraObject->SetTag(Systems::CameraSystem::UI_CAMERA_TAG);
    uiCameraObject->AddComponent<Camera>()->SetOrthographic(true);
    uiCameraObject->GetTransform().SetPosition({0.0f, -UI_CAMERA_DEPTH, 0.0f});

    GameObject::Create("InputController")->AddComponent<Inputs::InputController>();
    GameObject::Create("NoRouteToast")->AddComponent<UIs::NoRouteToast>();
    GameObject::Create("StarPool")->AddComponent<StarPoolController>(Content::StarTemplateBuilder::Build());
    GameObject::Create("StarCollector")->AddComponent<StarCollector>();
    GameObject::Create("PlayFeedbacks")->AddComponent<UIs::PlayFeedbacks>();
    GameObject::Create("WonStarsFlight")->AddComponent<UIs::WonStarsFlight>();

    auto* levelSystem = Orca::GetSystem<Systems::LevelSystem>();
    GameObject::CreateChild("DefaultLevelController", levelSystem->GetGameObject())
        ->AddComponent<Systems::DefaultLevelController>();
    // The level system gets the same shared list that LoadLevel checks its index against, so the
    // two agree on the number of levels.
    levelSystem->SetAllLevels(levels);
}

std::filesystem::path GameSession::DefaultContentDir() { return TRAILKNOT_CONTENT_DIR; }

void GameSession::LoadLevel(std::size_t index) {
    // Tested before anything is changed, so a refused index leaves the current level as it was.
    // With one level in the list, index 0 passes and index 1 throws.
    if (index >= levels->Levels.size()) throw std::out_of_range("no level at index " + std::to_string(index));
    auto* levelSystem = Orca::GetSystem<Systems::LevelSystem>();
    // The number counts from 0 and must be set first, as ConfigureAndLoadLevel takes no argument
    // to tell it which level is meant.
    levelSystem->SetCurrentLevelNumber(static_cast<int>(index));
    levelSystem->ConfigureAndLoadLevel();
}

std::size_t GameSession::LevelCount() const { return levels->Levels.size(); }

bool GameSession::RunUntilReady(double maxSeconds) {
    Engine& engine = Engine::Current();
    // The limit is measured on the engine's own clock, not the wall clock: at 2 s with
    // `maxSeconds` 10, the loop stops once the clock reaches 12.
    const double end = engine.GetClock().unscaledTime + maxSeconds;
    // Ready to be played means the curtain is down too: while it fades out it still takes the taps.
    const auto playable = [this] { return IsReady() && !IsCurtainUp(); };
    while (!playable() && engine.GetClock().unscaledTime < end) engine.Tick();
    // Asks only for readiness, so the board is framed even if the curtain is still up at the time
    // limit and the result is false.
    if (IsReady()) FrameCamera();
    // Without this, the next Tick would take the level for newly ready and frame it a second time.
    wasReady = IsReady();
    return playable();
}

void GameSession::Tick(float dt) {
    Engine::Current().Tick(dt);
    const bool ready = IsReady();
    // Frames only on the change from not ready to ready. Framing on each frame would make the view
    // follow the pieces as they move.
    if (ready && !wasReady) FrameCamera();
    wasReady = ready;
}

bool GameSession::IsReady() const {
    auto* states = Orca::GetSystem<Systems::GameStateSystem>();
    return states != nullptr && dynamic_cast<Systems::GameReadyState*>(&states->CurrentGameState()) != nullptr;
}

bool GameSession::IsCurtainUp() {
    // Asked before GetSystem, so that a query about the curtain does not reach for a window system
    // that is not registered.
    if (!Orca::IsRegistered<UI::WindowSystem>()) return false;
    const auto* curtain = Orca::GetSystem<UI::WindowSystem>()->Get<UIs::LoadingWindow>();
    // A missing window counts as down. If its template did not load, RunUntilReady would otherwise
    // wait for it until the time limit.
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

// Searches the scenes on each call. The game scene is made afresh on each level load, so don't
// keep the pointer across one.
Grids::GridManager* GameSession::Board() const {
    return Engine::Current().Scenes().FindComponent<Grids::GridManager>();
}

Vector2 GameSession::ScreenPointOfCell(const Grids::GridElement& cell) const {
    const Characters::Character* character = cell.GetCharacter();
    // A character may stand away from its cell's centre, so its own position is preferred; an
    // empty cell gives the cell's position.
    const Vector3 world = character != nullptr ? character->GetTransform().Position() : cell.GetTransform().Position();
    const Vector3 screen = camera->WorldToScreenPoint(world);
    return {screen.x, screen.y};
}

void GameSession::FrameCamera() {
    // Frame the board and the slot area, seen from above. The groups queued behind the front one wait off to the
    // side and slide in one by one; framing them too would shrink the board with every group a level has.
    const auto* slots = Engine::Current().Scenes().FindComponent<Slots::SlotsHandler>();
    const Slots::TargetSlotsHandler* front = slots != nullptr ? slots->GetTargetSlotsHandler() : nullptr;
    // The box starts inside out, with its minimums at the largest float and its maximums at the
    // lowest, so the first renderer sets all four sides.
    float minX = std::numeric_limits<float>::max(), maxX = -minX, minZ = minX, maxZ = -minX;
    for (MeshRenderer* renderer : Engine::Current().Scenes().FindComponents<MeshRenderer>()) {
        const auto* group = renderer->GetGameObject().GetComponentInParent<Slots::TargetSlotsHandler>();
        if (group != nullptr && group != front) continue;
        const Vector3 p = renderer->GetTransform().Position();
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minZ = std::min(minZ, p.z);
        maxZ = std::max(maxZ, p.z);
    }
    // Still inside out means that no renderer was counted; the camera then stays where it is.
    if (minX > maxX) return;
    // Both sides are cast because a division of whole numbers would turn 1080 / 1920 into 0
    // instead of 0.5625.
    const float aspect = static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
    // The orthographic size is half the visible height, so the half width is divided by the aspect
    // to compare the two. Positions are pivots, and the added 1 leaves room for the meshes around
    // them. A box 8 wide and 10 deep at aspect 0.5625 needs 6 for its depth and 5 / 0.5625 = 8.89
    // for its width; the larger wins, and the margin makes it 10.22.
    const float halfHeight = std::max((maxZ - minZ) * 0.5f + 1.0f, ((maxX - minX) * 0.5f + 1.0f) / aspect);
    camera->SetOrthographicSize(halfHeight * FRAME_MARGIN);
    camera->GetTransform().SetPosition({(minX + maxX) * 0.5f, CAMERA_HEIGHT, (minZ + maxZ) * 0.5f});
}

}  // namespace OrcaWorks::TrailKnot::App
