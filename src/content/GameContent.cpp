/*
 * Brings the game's content in at start-up and hands it to the systems that use it. Loads go
 * through the AssetLoadingSystem and finish in callbacks, so the code here ticks the engine until
 * the callback has come or a time limit has passed. OpenCatalogue has to succeed before
 * ShowOpeningScreen and LoadPicturesAndWindows, as it gives the catalogue its loaders and file
 * locations. ApplySettings reads its file directly and does not need the catalogue.
 */
#include "content/GameContent.h"

#include <memory>
#include <stdexcept>
#include <vector>

#include "content/AppSettingsReader.h"
#include "content/AssetIndexReader.h"
#include "content/ContentLoaders.h"
#include "content/GameModels.h"
#include "content/LevelFileReader.h"
#include "content/WindowTemplateReader.h"
#include "flow/AssetLoadingSystem.h"
#include "framework/Orca.h"
#include "platform/assets/AssetCatalog.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/objects/GameObject.h"
#include "platform/ui/VectorPicture.h"
#include "rewards/CurrencySystem.h"
#include "services/AppSystem.h"
#include "services/TutorialSystem.h"
#include "ui/FeedbackSystem.h"
#include "ui/HudCanvas.h"
#include "ui/PopUpSystem.h"
#include "ui/StaticMainCanvas.h"
#include "ui/WindowSystem.h"

namespace OrcaWorks::TrailKnot::Content::GameContent {

using namespace Platform;
using Systems::Orca;

namespace {
constexpr const char* OPENING_SCREEN_KEY = "window/GameOpenLoading";
// The limit holds for each wait, not for the whole start-up.
constexpr double MAX_LOAD_SECONDS = 10.0;

// Ticks until `done` holds (content loads take a frame a file).
template <typename Done>
void TickUntil(Done done) {
    Engine& engine = Engine::Current();
    // Unscaled time keeps the limit the same when game time is slowed or paused. A condition that
    // already holds costs no tick.
    const double end = engine.GetClock().unscaledTime + MAX_LOAD_SECONDS;
    while (!done() && engine.GetClock().unscaledTime < end) engine.Tick();
}
}  // namespace

// A content error is logged and the settings are not replaced; exceptions of other types go on to
// the caller.
void ApplySettings(const std::filesystem::path& contentDir) {
    try {
        Systems::AppSystem::SetAppSettings(Content::AppSettingsReader::Load(contentDir / "settings.json"));
    } catch (const Content::LevelFileReader::Error& e) {
        Log::Error(std::string(e.what()) + " (the default settings apply)");
    }
}

bool OpenCatalogue(const std::filesystem::path& contentDir) {
    AssetCatalog& catalog = AssetCatalog::Current();
    Content::ContentLoaders::Register(catalog);
    try {
        // The index is read before SetLocations is called, so a mistake in it leaves the locations
        // untouched and gives false.
        catalog.SetLocations(contentDir, Content::AssetIndexReader::Load(contentDir / "assets.json"));
    } catch (const Content::LevelFileReader::Error& e) {
        Log::Error(e.what());
        return false;
    }
    return true;
}

void ShowOpeningScreen() {
    auto* assets = Orca::GetSystem<Systems::AssetLoadingSystem>();
    std::shared_ptr<UI::WindowTemplate> opening;
    bool done = false;
    assets->LoadAssetAsync<UI::WindowTemplate>(OPENING_SCREEN_KEY, [&](std::shared_ptr<UI::WindowTemplate> loaded) {
        opening = std::move(loaded);
        done = true;
    });
    TickUntil([&] { return done; });
    // Still null when the load gave nothing or the wait ran out; start-up then goes on without an
    // opening screen.
    if (opening == nullptr) return;
    if (GameObject* screen = Instantiate(opening->objectTemplate)) screen->DontDestroyOnLoad();
}

namespace {
// Every asset of the labels, loaded a frame a file.
std::vector<std::any> LoadLabelled(const Systems::AssetLoadingSystem::Keys& labels) {
    // Stays empty if the callback does not come within the limit, so callers then see no assets
    // rather than an error.
    std::vector<std::any> loaded;
    bool done = false;
    Orca::GetSystem<Systems::AssetLoadingSystem>()->LoadAssetAsync(
        labels,
        [&](const std::vector<std::any>& result) {
            loaded = result;
            done = true;
        },
        MergeMode::Union);
    TickUntil([&] { return done; });
    return loaded;
}

// The pointer form of any_cast gives null for another type instead of throwing, so pictures in a
// mixed list are passed over. The templates are copied, in the order they were loaded.
std::vector<UI::WindowTemplate> TemplatesAmong(const std::vector<std::any>& loaded) {
    std::vector<UI::WindowTemplate> templates;
    for (const std::any& asset : loaded)
        if (const auto* window = std::any_cast<std::shared_ptr<UI::WindowTemplate>>(&asset))
            templates.push_back(**window);
    return templates;
}
}  // namespace

void LoadPicturesAndWindows() {
    GameModels::Register();
    // Pictures and windows come in one request and are told apart by type: the loop below takes
    // the pictures, TemplatesAmong the windows.
    const std::vector<std::any> loaded = LoadLabelled({"pictures", "windows"});
    for (const std::any& asset : loaded)
        if (const auto* picture = std::any_cast<std::shared_ptr<VectorPicture>>(&asset))
            VectorPictureLibrary::Register(**picture);
    Orca::GetSystem<UI::PopUpSystem>()->SetPopupTemplates(TemplatesAmong(LoadLabelled({"popups"})));
    Orca::GetSystem<Systems::TutorialSystem>()->SetHandTutorialTemplates(TemplatesAmong(LoadLabelled({"tutorials"})));
    Orca::GetSystem<UI::FeedbackSystem>()->SetFeedbackTemplates(TemplatesAmong(LoadLabelled({"feedbacks"})));
    // Currencies are handed on as shared pointers to the loaded assets, unlike the windows, which
    // are copied.
    std::vector<std::shared_ptr<Currencies::CurrencyData>> currencies;
    for (const std::any& asset : LoadLabelled({"currencies"}))
        if (const auto* currency = std::any_cast<std::shared_ptr<Currencies::CurrencyData>>(&asset))
            currencies.push_back(*currency);
    Orca::GetSystem<Currencies::CurrencySystem>()->SetCurrencyAssets(std::move(currencies));
    auto* windows = Orca::GetSystem<UI::WindowSystem>();
    // Has to come before the two canvases below, whose templates are looked up among the ones set
    // here. A canvas without a template is skipped.
    windows->SetWindowTemplates(TemplatesAmong(loaded));
    // The main scene's permanent root window, under which pop-ups are made.
    if (windows->FindTemplateFor("StaticMainCanvas")) windows->ForceGet<UI::StaticMainCanvas>();
    // The countdown's canvas, there from the first level's load on.
    if (windows->FindTemplateFor("HudCanvas")) windows->ForceGet<UI::HudCanvas>();
}

}  // namespace OrcaWorks::TrailKnot::Content::GameContent
