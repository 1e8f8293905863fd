// SoundVolumes: Settings to the mixer's kind volumes. Depends on the
// preferences store through Settings and on platform/media's mixer.
// Main thread.
#include "playerdata/SoundVolumes.h"

#include "platform/core/World.h"
#include "platform/media/AudioMixer.h"
#include "playerdata/Settings.h"

void ApplySavedVolumes() {
  auto& mixer = platform::World::Get().Service<platform::AudioMixer>();
  mixer.Volume(platform::AudioKind::Effects, Settings::isSoundFx() ? Settings::soundVolume() : 0.0f);
  mixer.Volume(platform::AudioKind::Music, Settings::isMusicFx() ? Settings::musicVolume() : 0.0f);
}

void PreviewVolume(platform::AudioKind kind, float volume) {
  platform::World::Get().Service<platform::AudioMixer>().Volume(kind, volume);
}
