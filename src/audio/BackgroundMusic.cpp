/*
 * Ties a named track to the component's enabled time: enabling subscribes and plays, a switch to
 * music on plays again, and disabling unsubscribes and stops.
 */
#include "audio/BackgroundMusic.h"

#include "audio/MusicStatusChangedEvent.h"
#include "audio/MusicSystem.h"
#include "framework/Orca.h"

namespace OrcaWorks::Systems {

void BackgroundMusic::OnEnabled() {
    subscriptions.Add(this, &BackgroundMusic::OnMusicStatusChanged);
    PlayTrack();
}

void BackgroundMusic::OnDisabled() {
    subscriptions.Clear();
    if (MusicSystem* music = Orca::GetSystem<MusicSystem>()) music->Stop();
}

void BackgroundMusic::OnMusicStatusChanged(const MusicStatusChangedEvent& e) {
    // Only switching on is acted on; switching off passes without a call from here.
    if (e.MusicStatus()) PlayTrack();
}

void BackgroundMusic::PlayTrack() {
    if (trackName.empty()) return;
    if (MusicSystem* music = Orca::GetSystem<MusicSystem>()) music->Play(trackName, MusicType::None);
}

}  // namespace OrcaWorks::Systems
