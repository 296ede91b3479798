// The game's sounds in play: the scenario levels under tests/session/scenarios replayed with the shipped sounds on
// the recording device, judged by the report's "sounds" (clip names, in the order they were started).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/LevelLoader.h"
#include "content/ReplayFile.h"
#include "platform/audio/AudioEngine.h"
#include "session/MenuReplay.h"
#include "session/ReplayRunner.h"
#include "support/FrameworkTest.h"

namespace OrcaWorks::TrailKnot::Session {
namespace {

using nlohmann::json;
using Names = std::vector<std::string>;

json PlayScenario(const std::string& name) {
    const Content::ReplayFile replay =
        Content::ReplayFileReader::Read(TRAILKNOT_SOURCE_DIR "/tests/session/scenarios/" + name + ".replay.json");
    return ReplayRunner::Run(replay, Content::LevelLoader::Load(replay.levelPath).data);
}

Names SoundNames(const json& report) {
    Names names;
    for (const json& sound : report["sounds"]) names.push_back(sound["name"]);
    return names;
}

std::vector<double> TimesOf(const json& report, const std::string& name) {
    std::vector<double> times;
    for (const json& sound : report["sounds"])
        if (sound["name"] == name) times.push_back(sound["at"]);
    return times;
}

// `expected` appears in `names` in this order, other sounds between allowed.
bool InOrder(const Names& names, const Names& expected) {
    auto at = names.begin();
    for (const std::string& name : expected) {
        at = std::find(at, names.end(), name);
        if (at == names.end()) return false;
        ++at;
    }
    return true;
}

struct ScenarioSounds {
    const char* scenario;
    Names inOrder;
};

void PrintTo(const ScenarioSounds& c, std::ostream* os) { *os << c.scenario; }

class GameSoundsTest : public Testing::FrameworkTest, public ::testing::WithParamInterface<ScenarioSounds> {};

TEST_P(GameSoundsTest, EachEventSoundsFromItsObjectInTheOrderItHappens) {
    const json report = PlayScenario(GetParam().scenario);
    const Names names = SoundNames(report);
    EXPECT_TRUE(InOrder(names, GetParam().inOrder)) << report["sounds"].dump();
    for (const json& sound : report["sounds"]) EXPECT_GE(sound["at"].get<double>(), 0.0);
}

INSTANTIATE_TEST_SUITE_P(
    Scenarios, GameSoundsTest,
    ::testing::Values(
        // Base characters: each tap sends one off, each walk bursts in a target slot, the full group flies.
        ScenarioSounds{"one_group", {"tap", "tap", "tap", "burst", "slot_fill", "group_complete", "won"}},
        // Snakes settle in their slots; the next group slides in after the first has flown.
        ScenarioSounds{"sliding_group", {"tap", "arrive", "group_complete", "group_slide", "won"}},
        ScenarioSounds{"no_route", {"no_route"}}, ScenarioSounds{"stuck", {"tap", "arrive", "failed"}},
        ScenarioSounds{"ice", {"ice_crack", "ice_break"}},
        ScenarioSounds{"pipe", {"pipe_release", "tap", "pipe_release", "won"}},
        // A bomb of three moves: one plain tick, urgent ones for its last moves, then the explosion.
        ScenarioSounds{"bomb", {"bomb_tick", "bomb_tick_urgent", "bomb_tick_urgent", "bomb_explode", "failed"}},
        ScenarioSounds{"drone", {"drone_fly", "cage_drop", "drone_fly"}}));

class GameSoundsPlayTest : public Testing::FrameworkTest {};

TEST_F(GameSoundsPlayTest, TheBombTicksPlainlyUntilItsLastMove) {
    const Names names = SoundNames(PlayScenario("bomb"));
    EXPECT_EQ(std::count(names.begin(), names.end(), "bomb_tick"), 1);
    EXPECT_EQ(std::count(names.begin(), names.end(), "bomb_tick_urgent"), 2);
}

TEST_F(GameSoundsPlayTest, TheCountdownTicksItsLastTenSecondsSharperInTheLastThree) {
    const json report = PlayScenario("timer");  // two minutes from the first tap at 0.5 s
    const std::vector<double> ticks = TimesOf(report, "countdown_tick");
    const std::vector<double> urgent = TimesOf(report, "countdown_tick_urgent");
    ASSERT_EQ(ticks.size(), 7u) << report["sounds"].dump();
    ASSERT_EQ(urgent.size(), 3u);
    std::vector<double> all = ticks;
    all.insert(all.end(), urgent.begin(), urgent.end());
    for (std::size_t i = 0; i < all.size(); ++i)
        EXPECT_NEAR(all[i], 0.5 + 110.0 + static_cast<double>(i), 0.05) << "the tick of " << 10 - i << " s left";
    const std::vector<double> failed = TimesOf(report, "failed");
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_GT(failed[0], urgent.back());
}

TEST_F(GameSoundsPlayTest, StarsOfOneSweepClimbInPitch) {
    const json report = PlayScenario("stars");
    std::vector<float> pitches;
    for (const auto& voice : Platform::AudioEngine::Current().Recording()->StartedVoices())
        if (voice.clip == "star") pitches.push_back(voice.pitch);
    ASSERT_EQ(pitches.size(), report["starsCollected"].size()) << "one sound a star";
    ASSERT_GE(pitches.size(), 3u);
    EXPECT_FLOAT_EQ(pitches.front(), 1.0f) << "a sweep starts at the clip's own pitch";
    for (std::size_t i = 1; i < pitches.size(); ++i) EXPECT_GT(pitches[i], pitches[i - 1]) << "star " << i;
}

// The sound switch on the default 1080 x 1920 screen (origin lower left), one row above the music's.
constexpr float SOUND_SWITCH_X = 793.0f;
constexpr float SOUND_SWITCH_Y = 990.0f;

// From the menu: the settings opened and closed (the sound switched off between), then the level played.
json PlayFromMenu(bool switchSoundOff) {
    using MenuReplay::Button;
    using MenuReplay::Cell;
    std::vector<Content::ReplayTap> taps = {Button(1.0, "Settings")};
    if (switchSoundOff) taps.push_back(MenuReplay::Screen(1.6, SOUND_SWITCH_X, SOUND_SWITCH_Y));
    for (const auto& tap :
         {Button(2.0, "Close"), Button(2.5, "Play"), Cell(3.7, 0, 0), Cell(3.8, 1, 0), Cell(3.9, 2, 0)})
        taps.push_back(tap);
    return MenuReplay::Play(std::move(taps), 7.0);
}

TEST_F(GameSoundsPlayTest, WithSoundOnButtonsAndPlaySound) {
    const json report = PlayFromMenu(false);
    EXPECT_TRUE(InOrder(SoundNames(report), {"click", "click", "click", "tap", "slot_fill", "group_complete", "won"}))
        << report["sounds"].dump();
}

TEST_F(GameSoundsPlayTest, TheSoundSwitchSilencesEveryEffectAndLeavesTheMusic) {
    const json report = PlayFromMenu(true);
    EXPECT_EQ(report["result"], "won");
    EXPECT_EQ(SoundNames(report), Names{"click"}) << "only the settings button, before the switch";
    const auto& voices = Platform::AudioEngine::Current().Recording()->StartedVoices();
    EXPECT_TRUE(std::any_of(voices.begin(), voices.end(), [](const auto& v) { return v.clip == "music_loop"; }))
        << "the music has its own switch";
}

}  // namespace
}  // namespace OrcaWorks::TrailKnot::Session
