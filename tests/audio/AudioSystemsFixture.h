// Fixture for the sound, music and vibration systems: the registry, a main camera, and the recording devices.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "audio/Music.h"
#include "audio/Sound.h"
#include "framework/EventSubscriptions.h"
#include "platform/audio/AudioEngine.h"
#include "platform/audio/AudioTestClips.h"
#include "platform/camera/Camera.h"
#include "platform/haptics/HapticsEngine.h"
#include "platform/objects/GameObject.h"
#include "support/FrameworkTest.h"

namespace OrcaWorks::Testing {

// Records the flag of every switch event E (read through Field) while alive.
template <typename E, bool (E::*Field)() const>
class StatusRecorder {
public:
    StatusRecorder() { subscriptions.Add(this, &StatusRecorder::On); }
    StatusRecorder(const StatusRecorder&) = delete;
    StatusRecorder& operator=(const StatusRecorder&) = delete;
    std::vector<bool> values;

private:
    void On(const E& e) { values.push_back((e.*Field)()); }
    Systems::EventSubscriptions subscriptions;
};

class AudioSystemsFixture : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        CreateScene();
    }
    // The registry and the main camera, as at start-up (again after RestartApplication).
    void CreateScene() {
        CreateRegistry();
        Platform::GameObject* camera = Platform::GameObject::Create("Main Camera");
        camera->SetTag(Platform::Camera::MAIN_CAMERA_TAG);
        camera->AddComponent<Platform::Camera>();
    }
    Platform::RecordingAudioBackend& device() { return *Platform::AudioEngine::Current().Recording(); }
    Platform::RecordingHaptics& haptics() { return *Platform::HapticsEngine::Current().Recording(); }

    static std::shared_ptr<Systems::Sound> MakeSound(Systems::SoundType type, const std::string& name,
                                                     double seconds = 0.2, float volume = 0.75f) {
        return std::make_shared<Systems::Sound>(type, name, TestClip(name, seconds), volume);
    }
    static std::shared_ptr<Systems::Music> MakeTrack(Systems::MusicType type, const std::string& name,
                                                     double seconds = 4.0) {
        return std::make_shared<Systems::Music>(type, name, TestClip(name, seconds), 0.5f);
    }
};

}  // namespace OrcaWorks::Testing
