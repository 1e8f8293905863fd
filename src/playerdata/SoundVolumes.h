// SoundVolumes: the player's two saved volumes (effects and music, with
// their on/off flags) handed to the mixer, which applies them to every
// source by its kind. Main thread.
#pragma once

#include "platform/media/AudioSource.h"

/// Sets the mixer's effects and music volumes from Settings: soundVolume and
/// musicVolume, each 0 while its flag (isSoundFx, isMusicFx) is off.
void ApplySavedVolumes();

/// Sets one kind's volume on the mixer for now, without saving it (a slider
/// being moved); ApplySavedVolumes puts the saved one back.
void PreviewVolume(platform::AudioKind kind, float volume);
