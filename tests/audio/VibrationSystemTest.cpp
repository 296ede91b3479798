/*
 * Follows vibration from the player's switch down to the presets that the recording haptics device
 * receives. Presets get there by direct triggers, by the rate-limited TriggerHaptic and by
 * HapticManager, which turns game events into presets. A preset is felt only with the switch on
 * and a supporting device present, so most tests begin with Ready(), which arranges both and
 * empties the record.
 */
#include "audio/VibrationSystem.h"

#include <gtest/gtest.h>

#include "audio/AudioSystemsFixture.h"
#include "audio/HapticManager.h"
#include "audio/VibrationChangeEvent.h"
#include "board/CharacterMoveEvent.h"
#include "board/CharacterSelectDisableEvent.h"
#include "board/GridElementSelectedEvent.h"
#include "board/GridElementsNotMatchEvent.h"
#include "elements/BombExplodeEndEvent.h"
#include "elements/DroneStatusEvent.h"
#include "flow/GameFailedEvent.h"
#include "flow/GameWonEvent.h"
#include "rewards/StarCollectEvent.h"

namespace OrcaWorks::Systems {
namespace {

using Platform::HapticPreset;
using Presets = std::vector<HapticPreset>;
using namespace TrailKnot;

class VibrationSystemTest : public Testing::AudioSystemsFixture {
protected:
    VibrationSystem& System() { return *Orca::GetSystem<VibrationSystem>(); }
    // Vibration on, on a device that can play it.
    VibrationSystem& Ready() {
        // The system takes up a change of support on the next frame, so one frame is run before
        // anything is triggered.
        haptics().SetSupported(true);
        RunFrames(1);
        // The call is a toggle, so it is made only while vibration is off; after a restart the
        // saved setting may already be on, and a second call would switch it off.
        if (!System().IsVibrationEnabled()) System().ChangeVibrationStatus();
        // Drops the MediumImpact that switching on plays, so that tests see only their own
        // presets.
        haptics().ClearRecord();
        return System();
    }
};

TEST_F(VibrationSystemTest, ANewPlayerStartsWithVibrationOffAndSwitchingItOnIsFeltAndKept) {
    haptics().SetSupported(true);
    Testing::StatusRecorder<VibrationChangeEvent, &VibrationChangeEvent::VibrationStatus> statuses;
    EXPECT_FALSE(System().IsVibrationEnabled());
    EXPECT_TRUE(System().ChangeVibrationStatus());
    EXPECT_EQ(haptics().Played(), Presets{HapticPreset::MediumImpact});
    EXPECT_FALSE(System().ChangeVibrationStatus());
    EXPECT_EQ(haptics().Played().size(), 1u) << "switching off is silent";
    // Ends with vibration on, which is not the default, so the check after the restart passes only
    // if the setting was saved.
    EXPECT_TRUE(System().ChangeVibrationStatus());
    EXPECT_EQ(statuses.values, (std::vector<bool>{true, false, true}));

    engine().SetApplicationPaused(true);
    RestartApplication();
    CreateScene();
    EXPECT_TRUE(System().IsVibrationEnabled());
}

TEST_F(VibrationSystemTest, WithoutAControllerNothingIsSupportedAndPluggingOneInEnablesIt) {
    // Switched on first, so that the missing device is the only reason left for the silence below.
    System().ChangeVibrationStatus();
    EXPECT_FALSE(System().IsSupported());
    System().TriggerHeavy();
    EXPECT_TRUE(haptics().Played().empty());

    // Support is changed in both directions with a frame after each change. Of the three
    // TriggerHeavy calls in this test only the middle one finds a device, hence the single preset
    // at the end.
    haptics().SetSupported(true);
    RunFrames(1);
    EXPECT_TRUE(System().IsSupported());
    System().TriggerHeavy();
    haptics().SetSupported(false);
    RunFrames(1);
    EXPECT_FALSE(System().IsSupported());
    System().TriggerHeavy();
    EXPECT_EQ(haptics().Played(), Presets{HapticPreset::HeavyImpact});
}

TEST_F(VibrationSystemTest, TriggerHapticKeepsFiftyMillisecondsBetweenPatterns) {
    VibrationSystem& vibration = Ready();
    // Frames of 10 ms make the moments exact: 1.00 s, 1.03 s (too soon) and 1.06 s.
    const auto runUntil = [this](double seconds) {
        while (engine().GetClock().time < seconds - 1e-9) engine().Tick(0.01f);
    };
    // Success plays at 1.00 s, and Warning, 30 ms later, is dropped. Failure at 1.06 s is 60 ms
    // after Success but only 30 ms after Warning, so its playing shows that a dropped pattern does
    // not start the wait again.
    runUntil(1.0);
    vibration.TriggerHaptic(HapticPreset::Success);
    runUntil(1.03);
    vibration.TriggerHaptic(HapticPreset::Warning);
    runUntil(1.06);
    vibration.TriggerHaptic(HapticPreset::Failure);
    EXPECT_EQ(haptics().Played(), (Presets{HapticPreset::Success, HapticPreset::Failure}));
}

TEST_F(VibrationSystemTest, AfterARestartTheFirstPatternIsFeltAsInAFreshGame) {
    const auto runUntil = [this](double seconds) {
        while (engine().GetClock().time < seconds - 1e-9) engine().Tick(0.01f);
    };
    runUntil(1.0);
    // On a new player's first run Ready() switches vibration on, which plays an impact in this
    // same frame. Success is still felt, so that impact does not count towards the 50 ms limit.
    Ready().TriggerHaptic(HapticPreset::Success);
    EXPECT_EQ(haptics().Played(), Presets{HapticPreset::Success});
    engine().SetApplicationPaused(true);
    RestartApplication();
    CreateScene();
    VibrationSystem& restarted = Ready();
    // The last pattern of the earlier game came at about 1.0 s. Had that time been kept, 0.1 - 1.0
    // would be below 50 ms and Failure would be dropped.
    runUntil(0.1);
    restarted.TriggerHaptic(HapticPreset::Failure);
    EXPECT_EQ(haptics().Played(), Presets{HapticPreset::Failure}) << "the last game's clock does not hold it back";
}

TEST_F(VibrationSystemTest, HapticManagerPlaysTheTableOfGameEvents) {
    Ready();
    Platform::GameObject::Create("Haptics")->AddComponent<HapticManager>();
    // Each case holds an event to send and the presets expected from it; an empty list means the
    // event must stay silent, as the end of a successful walk, a win and a loss do. The text names
    // the case when a check fails.
    struct Case {
        const char* what;
        std::function<void()> send;
        Presets played;
    };
    using Characters::CharacterMoveStatus;
    const auto move = [](CharacterMoveStatus status) {
        // The inner lambda copies status because it runs from the table, after move has returned
        // and its parameter is gone.
        return [status] { Characters::CharacterMoveEvent::Create(nullptr, status); };
    };
    const std::vector<Case> cases = {
        {"no route", [] { Grids::CharacterSelectDisableEvent::Create(); }, {HapticPreset::HeavyImpact}},
        {"walk begins", move(CharacterMoveStatus::SuccessMoveBegin), {HapticPreset::SoftImpact}},
        {"failed walk begins", move(CharacterMoveStatus::FailMoveBegin), {HapticPreset::SoftImpact}},
        {"failed walk middle", move(CharacterMoveStatus::FailMoveMiddle), {HapticPreset::Failure}},
        {"failed walk end", move(CharacterMoveStatus::FailMoveEnd), {HapticPreset::HeavyImpact}},
        {"walk ends", move(CharacterMoveStatus::SuccessMoveEnd), {}},
        {"cage dropped",
         [] { LevelElements::DroneStatusEvent::Create(LevelElements::DroneStatus::DropCage); },
         {HapticPreset::Warning}},
        {"bomb explosion ends", [] { LevelElements::BombExplodeEndEvent::Create(); }, {HapticPreset::Failure}},
        {"cell selected", [] { Grids::GridElementSelectedEvent::Create(nullptr); }, {HapticPreset::SoftImpact}},
        {"cells do not match",
         [] { Characters::GridElementsNotMatchEvent::Create(nullptr, nullptr); },
         {HapticPreset::Warning}},
        {"game won", [] { EventManager::Send(GameWonEvent::Create(nullptr)); }, {}},
        {"game failed", [] { EventManager::Send(GameFailedEvent::Create(nullptr)); }, {}},
    };
    // No frame passes between the cases, so the clock stands still through the whole table; under
    // the 50 ms limit the first preset would silence those after it.
    for (const Case& c : cases) {
        haptics().ClearRecord();
        c.send();
        EXPECT_EQ(haptics().Played(), c.played) << c.what;
    }
    // Not through the rate limit: two in the same frame both play.
    haptics().ClearRecord();
    Grids::CharacterSelectDisableEvent::Create();
    Grids::CharacterSelectDisableEvent::Create();
    EXPECT_EQ(haptics().Played().size(), 2u);
}

TEST_F(VibrationSystemTest, ACollectedStarIsALightImpactAndASweepOfStarsInOneFrameIsFeltOnce) {
    Ready();
    Platform::GameObject::Create("Haptics")->AddComponent<HapticManager>();
    // Past any pattern an earlier run in this process played through the rate limit.
    while (engine().GetClock().time < 2.0) engine().Tick(0.01f);
    // Stars do go through the rate limit, unlike the events in the table above: the second in the
    // same frame is dropped. After a frame of 60 ms, longer than the 50 ms wait, the next one is
    // felt again.
    StarCollectEvent::Create(nullptr);
    StarCollectEvent::Create(nullptr);
    EXPECT_EQ(haptics().Played(), Presets{HapticPreset::LightImpact});
    engine().Tick(0.06f);
    StarCollectEvent::Create(nullptr);
    EXPECT_EQ(haptics().Played(), (Presets{HapticPreset::LightImpact, HapticPreset::LightImpact}));
}

TEST_F(VibrationSystemTest, HapticManagerIsQuietWhileDisabledOrWithVibrationOff) {
    Ready();
    auto* manager = Platform::GameObject::Create("Haptics")->AddComponent<HapticManager>();
    manager->SetEnabled(false);
    Grids::CharacterSelectDisableEvent::Create();
    manager->SetEnabled(true);
    System().ChangeVibrationStatus();
    haptics().ClearRecord();
    // The manager is enabled again and the device is supported, so it is the switched-off
    // vibration that keeps this event silent.
    Grids::CharacterSelectDisableEvent::Create();
    EXPECT_TRUE(haptics().Played().empty());
}

}  // namespace
}  // namespace OrcaWorks::Systems
