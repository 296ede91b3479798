// An engine reset starts the whole program afresh: every piece of state the game shares between its parts lives in
// the engine, so nothing a test, a played level or a booted game changed survives it.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "audio/AudioLibrary.h"
#include "audio/GameAudio.h"
#include "audio/GameAudioMixer.h"
#include "content/AudioLibraryReader.h"
#include "content/ProductSettingsReader.h"
#include "content/RemoteConfigurationReader.h"
#include "drawing/ColorSymbols.h"
#include "drawing/Font.h"
#include "framework/EventManager.h"
#include "framework/Orca.h"
#include "framework/SaveStoreLocator.h"
#include "persistence/SaveSystem.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/objects/GameObject.h"
#include "platform/random/Random.h"
#include "platform/rendering/ModelDescription.h"
#include "platform/services/DesktopAdService.h"
#include "platform/services/JsonLinesAnalytics.h"
#include "platform/services/LoggedWebPageOpener.h"
#include "platform/services/PublisherServices.h"
#include "platform/services/WebPage.h"
#include "platform/services/WebStoreReview.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/ui/VectorPicture.h"
#include "publishing/FakeAdService.h"
#include "publishing/GamePublishing.h"
#include "publishing/ProductSettings.h"
#include "services/AppSystem.h"
#include "services/TimeScaleSystem.h"
#include "session/GameSession.h"
#include "support/FrameworkTest.h"

namespace OrcaWorks::TrailKnot::Session {
namespace {

using namespace Platform;
using Systems::Orca;

// Being local to this file, the type can have no handlers from elsewhere, so its handler count
// speaks for this test alone.
struct Probe : Systems::CustomEvent {};
struct ProbeListener {
    void OnProbe(const Probe&) {}
};

// One piece of shared state: how a test or a game changes it, and whether it is as a fresh process has it.
struct Piece {
    // Both functions look the state up when called and keep nothing of the engine, so the same
    // table works on either side of a reset. The check has to leave the other pieces as they are,
    // since it runs between their changes.
    const char* name;
    std::function<void(const std::filesystem::path& scratch)> change;
    std::function<bool()> isInitial;
};

// The table both tests go through. State newly shared through the engine needs an entry here, with
// a change that its own check can see; otherwise neither test notices when it outlives a reset.
std::vector<Piece> Pieces() {
    // Static, because the event bus is given its address and nothing here unregisters it: the
    // pointer must stay valid after this function returns. It also lets the lambda name the
    // listener without capturing it.
    static ProbeListener listener;
    return {
        {"random", [](const auto&) { Random::Shared().Seed(99); },
         [] {
             Random shared = Random::Shared();  // a copy: looking must not draw
             Random fresh;
             // One equal draw could be chance; four in a row from a range of 2^30 mean the same
             // seed and the same position in the sequence.
             for (int draw = 0; draw < 4; ++draw)
                 if (shared.Range(0, 1 << 30) != fresh.Range(0, 1 << 30)) return false;
             return true;
         }},
        {"publisher services",
         [](const auto& scratch) {
             // All three services are swapped in one change. The check turns false as soon as one
             // of them differs, but is true only once all three are back.
             PublisherServices::SetAds(std::make_unique<Testing::FakeAdService>());
             PublisherServices::SetAnalytics(std::make_unique<JsonLinesAnalytics>((scratch / "a.jsonl").string()));
             PublisherServices::SetStoreReview(std::make_unique<WebStoreReview>("https://example.com/review"));
         },
         [] {
             // The pointer form of dynamic_cast gives null for another type instead of throwing.
             // For analytics the type tells nothing, as the changed service has the same one; the
             // empty path is what marks the initial one.
             const auto* analytics = dynamic_cast<const JsonLinesAnalytics*>(&PublisherServices::Analytics());
             return dynamic_cast<const DesktopAdService*>(&PublisherServices::Ads()) != nullptr &&
                    analytics != nullptr && analytics->Path().empty() &&
                    PublisherServices::StoreReview().RequestReviewFlow()->error == ReviewErrorCode::NoReviewPage;
         }},
        {"web page opener", [](const auto&) { WebPage::Open("https://example.com/privacy"); },
         [] {
             // The opener's type is not changed above, so the list of opened pages is what tells a
             // used opener from a new one.
             const auto* logged = dynamic_cast<const LoggedWebPageOpener*>(&WebPage::Opener());
             return logged != nullptr && logged->Opened().empty();
         }},
        {"application",
         [](const auto&) {
             Application::SetTargetFrameRate(30);
             Application::SetScreenMaySleep(false);
         },
         [] { return Application::TargetFrameRate() == 60 && Application::ScreenMaySleep(); }},
        {"app settings",
         [](const auto&) {
             // Each of the three values differs from the initial one the check names: High, JSON
             // and no frame rate set at all.
             Systems::AppSystem::SetAppSettings(
                 {.qualityLevel = Systems::AppQuality::Low, .saveFormat = SaveFormat::Binary, .targetFrameRate = 30});
         },
         [] {
             const Systems::AppSettings& settings = Systems::AppSystem::Settings();
             return settings.qualityLevel == Systems::AppQuality::High && settings.saveFormat == SaveFormat::JSON &&
                    !settings.targetFrameRate;
         }},
        {"product settings",
         [](const auto&) {
             Systems::ProductSettings::SetShipped({"https://example.com/p", "https://example.com/r"});
         },
         [] {
             return Systems::ProductSettings::Shipped().privacyPolicyUrl.empty() &&
                    Systems::ProductSettings::Shipped().storeReviewUrl.empty();
         }},
        {"audio library",
         [](const auto&) {
             // One filled field is enough to make the library count as changed, while the check
             // wants sounds, music and background music all empty.
             Systems::AudioLibrary library;
             library.backgroundMusic = "Music1";
             Systems::AudioLibrary::SetShipped(library);
         },
         [] {
             const Systems::AudioLibrary& library = Systems::AudioLibrary::Shipped();
             return library.sounds.empty() && library.music.empty() && library.backgroundMusic.empty();
         }},
        {"mixer", [](const auto&) { Systems::GameAudioMixer::Shared().Sound()->SetVolume(0.25f); },
         [] {
             // Comparing floats exactly is fine here: 1.0 has an exact representation, and an
             // untouched mixer has to give full volume, not something near it. Only the sound is
             // turned down, but the music must be at full volume too.
             return Systems::GameAudioMixer::Shared().Sound()->EffectiveVolume() == 1.0f &&
                    Systems::GameAudioMixer::Shared().Music()->EffectiveVolume() == 1.0f;
         }},
        {"vector pictures",
         [](const auto&) {
             VectorPictureLibrary::Register({"Dot", {}});
         },
         [] { return VectorPictureLibrary::Find("Dot") == nullptr; }},
        {"model descriptions", [](const auto&) { ModelLibrary::Register({"Lamp"}); },
         [] { return ModelLibrary::Find("Lamp") == nullptr; }},
        {"font",
         // A folder without the font: the next Default() cannot read one.
         [](const auto& scratch) { Drawing::Font::SetContentDirectory(scratch); },
         [] {
             // Here the check is an attempt to use the state: Default() throws Font::Error while
             // the folder holds no font, and that counts as not initial. Any other exception is
             // let through and fails the test.
             try {
                 Drawing::Font::Default();
                 return true;
             } catch (const Drawing::Font::Error&) {
                 return false;
             }
         }},
        {"colour symbols", [](const auto&) { Drawing::ColorSymbols::SetEnabled(false); },
         [] { return Drawing::ColorSymbols::Enabled(); }},
        {"system registry",
         [](const auto&) {
             // The Orca component is created first, as the system is then asked of it. The check
             // wants both gone, the instance and the registration.
             GameObject::Create("Orca")->AddComponent<Orca>();
             Orca::GetSystem<Systems::TimeScaleSystem>();
         },
         [] { return !Orca::HasInstance() && !Orca::IsRegistered<Systems::TimeScaleSystem>(); }},
        {"event bus",
         [](const auto&) { Systems::EventManager::RegisterHandler<Probe>(&listener, &ProbeListener::OnProbe); },
         [] { return Systems::EventManager::HandlerCount<Probe>() == 0; }},
        {"save store", [](const auto&) { Systems::SaveSystem::InstallAsSaveStore(); },
         [] { return !Systems::SaveStoreLocator::IsInstalled(); }},
        {"preferences",
         [](const auto&) { PreferenceStore::Shared().SetString("probe", "changed"); },  // in memory, not flushed
         [] { return !PreferenceStore::Shared().HasKey("probe"); }},
    };
}

// Adds nothing to the base fixture, which supplies the scratch folder; it gives these tests a
// suite name of their own.
class EngineResetTest : public Testing::FrameworkTest {};

// The changes pile up without being undone, so a single reset has to bring back every piece at
// once. EXPECT rather than ASSERT lets the loops go on, and one run names each piece that fails.
TEST_F(EngineResetTest, EveryPieceOfSharedStateIsBackToItsInitialStateAfterAReset) {
    for (const Piece& piece : Pieces()) {
        piece.change(TempDir());
        // Proves that the change took hold. Without it, a change with no effect would let the loop
        // after the reset pass for state that was never touched.
        EXPECT_FALSE(piece.isInitial()) << piece.name << " was not changed";
    }
    Engine::Reset();
    for (const Piece& piece : Pieces()) EXPECT_TRUE(piece.isInitial()) << piece.name << " survived the reset";
}

// The counterpart to the piecewise test: here the state is changed by starting the game itself,
// with its shipped content, instead of by hand.
TEST_F(EngineResetTest, NothingABootedGameSetUpSurvivesAReset) {
    // Declared outside the block because the audio callback captures it by reference, so it has to
    // outlive the session that is given the callback.
    const std::filesystem::path content = GameSession::DefaultContentDir();
    {
        // The list has one entry without level data. That will do, since the session starts at the
        // main menu and nothing here presses Play.
        GameSession session(std::vector<std::shared_ptr<Systems::LevelData>>(1, nullptr), 7,
                            GameSession::Start::MainMenu, content,
                            [&] { Systems::GameAudio::Start(Content::AudioLibraryReader::Load(content / "audio")); });
        Systems::GamePublishing::Start(
            Content::ProductSettingsReader::Load(content / Content::ProductSettingsReader::FILE_NAME),
            Content::RemoteConfigurationReader::LoadFor(content));
        Engine::Current().RunSeconds(1.0);
        // These four make sure that the start really filled the registry, the audio library, the
        // product settings and the save store. If it had not, the checks after the reset would
        // pass without showing anything.
        ASSERT_TRUE(Orca::HasInstance());
        ASSERT_FALSE(Systems::AudioLibrary::Shipped().sounds.empty());
        ASSERT_FALSE(Systems::ProductSettings::Shipped().privacyPolicyUrl.empty());
        ASSERT_TRUE(Systems::SaveStoreLocator::IsInstalled());
    }
    // The block has ended the session by now, so no session object is left over from the engine
    // being reset.
    Engine::Reset();
    // Goes through the whole table, including pieces the start may not have touched: those have to
    // be in their initial state as well.
    for (const Piece& piece : Pieces()) EXPECT_TRUE(piece.isInitial()) << piece.name << " survived the reset";
}

}  // namespace
}  // namespace OrcaWorks::TrailKnot::Session
