/*
 * Hands the loaded library to the audio systems, then creates one lasting object that carries the
 * haptic and background music components.
 */
#include "audio/GameAudio.h"

#include "audio/AudioLibrary.h"
#include "audio/BackgroundMusic.h"
#include "audio/HapticManager.h"
#include "audio/MusicSystem.h"
#include "audio/SoundSystem.h"
#include "audio/VibrationSystem.h"
#include "framework/Orca.h"
#include "platform/objects/GameObject.h"

namespace OrcaWorks::Systems {

void GameAudio::Start(const AudioLibrary& library) {
    AudioLibrary::SetShipped(library);
    if (SoundSystem* sound = Orca::GetSystem<SoundSystem>()) sound->SetUiSounds(library.sounds);
    // Set before BackgroundMusic is added below, since that component asks for its track by name
    // when enabled.
    if (MusicSystem* music = Orca::GetSystem<MusicSystem>()) music->SetMusicList(library.music);
    Orca::GetSystem<VibrationSystem>();
    Platform::GameObject* object = Platform::GameObject::Create("GameAudio");
    object->DontDestroyOnLoad();
    object->AddComponent<HapticManager>();
    object->AddComponent<BackgroundMusic>(library.backgroundMusic);
}

}  // namespace OrcaWorks::Systems
