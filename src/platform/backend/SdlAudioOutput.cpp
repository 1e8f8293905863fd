// SdlAudioOutput: SDL queued audio.
#include "platform/backend/SdlAudioOutput.h"

#include <SDL.h>

#include <string>

#include "platform/core/Log.h"
#include "platform/media/AudioMixer.h"

namespace platform {

std::unique_ptr<SdlAudioOutput> SdlAudioOutput::Open(bool dummy) {
  if (dummy) SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warning(std::string("sound: no audio device (") + SDL_GetError() + "); running silent");
    return nullptr;
  }
  SDL_AudioSpec want{};
  want.freq = AudioMixer::kSampleRate;
  want.format = AUDIO_F32SYS;
  want.channels = 1;
  want.samples = 1024;
  SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
  if (device == 0) {
    Log::Warning(std::string("sound: cannot open the audio device (") + SDL_GetError() + "); running silent");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  SDL_PauseAudioDevice(device, 0);
  return std::unique_ptr<SdlAudioOutput>(new SdlAudioOutput(device));
}

SdlAudioOutput::~SdlAudioOutput() {
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioOutput::Queue(const float* samples, size_t count) {
  if (SDL_QueueAudio(device_, samples, static_cast<Uint32>(count * sizeof(float))) != 0)
    Log::Warning(std::string("sound: queueing failed: ") + SDL_GetError());
}

size_t SdlAudioOutput::QueuedSamples() const { return SDL_GetQueuedAudioSize(device_) / sizeof(float); }

}  // namespace platform
