// Plays a named track on the music system while it is enabled, and starts it over when the player switches
// music back on (the music system itself resumes only a track of type None).
#pragma once

#include <string>

#include "framework/EventSubscriptions.h"
#include "platform/objects/Component.h"

namespace OrcaWorks::Systems {

class MusicStatusChangedEvent;

class BackgroundMusic : public Platform::Component {
public:
    explicit BackgroundMusic(std::string trackName) : trackName(std::move(trackName)) {}

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void OnMusicStatusChanged(const MusicStatusChangedEvent& e);
    void PlayTrack();

    std::string trackName;
    EventSubscriptions subscriptions;
};

}  // namespace OrcaWorks::Systems
