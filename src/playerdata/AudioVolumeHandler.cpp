// AudioVolumeHandler: sets the sources' volume. Depends on platform/media.
// Main thread.
#include "playerdata/AudioVolumeHandler.h"

#include "platform/core/GameObject.h"
#include "platform/media/AudioSource.h"

void AudioVolumeHandler::OnActivation() {
  for (platform::AudioSource* source : gameObject().GetAllInChildren<platform::AudioSource>(true))
    source->volume = Volume;
}
