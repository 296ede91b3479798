// One run of the game: the framework booted, the systems and the scene pieces a level needs, and a level loaded
// and brought to ready. Replays, the renderer and the windowed game drive it frame by frame.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "flow/AllLevels.h"
#include "flow/LevelData.h"
#include "platform/camera/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/objects/GameObject.h"
#include "services/GameCameras.h"

namespace OrcaWorks::TrailKnot::Characters {
class Character;
}  // namespace OrcaWorks::TrailKnot::Characters

namespace OrcaWorks::TrailKnot::Grids {
class GridManager;
class GridElement;
}  // namespace OrcaWorks::TrailKnot::Grids

namespace OrcaWorks::TrailKnot::Session {

class GameSession {
public:
    // Boots the framework and starts loading `level` (the only level of the list); nothing runs until the
    // caller ticks the engine.
    GameSession(std::shared_ptr<Systems::LevelData> level, std::uint64_t seed);
    // Where a run begins: straight in a level (replays, renders, tests), or as a player starts the game: the
    // opening loading screen, then the main menu, whose play button loads the level.
    enum class Start { Level, MainMenu };

    // Boots the framework with `levels` as the level list, in play order, and loads the content of
    // `contentDir` (settings, pictures, window templates). With Start::Level no level loads until LoadLevel.
    // `startServices` runs once the framework and the content are in, before the first screen is made: the window
    // game starts its devices and sound there, so that every screen's buttons already have their click.
    GameSession(std::vector<std::shared_ptr<Systems::LevelData>> levels, std::uint64_t seed, Start start = Start::Level,
                const std::filesystem::path& contentDir = DefaultContentDir(),
                const std::function<void()>& startServices = {});
    // The content folder of the source tree.
    static std::filesystem::path DefaultContentDir();

    // Starts loading the level at `index` of the list in place of the one on the board; nothing runs until the
    // caller ticks the engine. Throws std::out_of_range for an index outside the list.
    void LoadLevel(std::size_t index);
    std::size_t LevelCount() const;

    // Ticks until the level is ready to be played (the curtain, if it rose, is down again) and frames the camera
    // on it; false when it did not become ready in `maxSeconds`.
    bool RunUntilReady(double maxSeconds = 10.0);

    // One frame (of the fixed step unless given); the camera frames the board each time a level becomes ready.
    void Tick(float dt = Platform::Engine::FIXED_DELTA_TIME);

    bool IsReady() const;
    // The loading curtain covers the game or is fading.
    static bool IsCurtainUp();
    bool IsWon() const;
    bool IsFailed() const;

    Platform::Camera& MainCamera() const { return cameras->Main(); }
    Grids::GridManager* Board() const;
    // The screen point (pixels, origin bottom-left) at the centre of a cell's character, or of the cell.
    Platform::Vector2 ScreenPointOfCell(const Grids::GridElement& cell) const;
    // The character on the board that a touch at `screen` hits through the main camera, or null.
    Characters::Character* CharacterAt(Platform::Vector2 screen) const;

private:
    std::shared_ptr<Systems::AllLevels> levels;
    bool wasReady = false;
    std::optional<Systems::GameCameras> cameras;  // made once the systems are up
};

}  // namespace OrcaWorks::TrailKnot::Session
