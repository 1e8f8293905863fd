// SdlAudioOutput: SDL queued audio.
// Dependencies: SDL2 audio; libasound through dlopen, only to set its error
// handler. Threading: main thread; SDL's audio thread plays the queue.
#include "platform/backend/SdlAudioOutput.h"

#include <SDL.h>
#if defined(__linux__)
#include <dlfcn.h>
#endif

#include <string>

#include "platform/core/Log.h"
#include "platform/media/AudioMixer.h"

namespace platform {
namespace {

extern "C" void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// SDL tries ALSA's devices one after the other, and libasound prints each
/// failure to stderr on its own (nine lines on a machine with no sound card)
/// before SDL reports the one failure we turn into a warning. libasound
/// offers snd_lib_error_set_handler for this; SDL has no hint for it. SDL
/// loads libasound with dlopen, so do the same (the same handle is shared)
/// and set a handler that drops the lines. Without libasound there is
/// nothing to silence.
void SilenceAlsa() {
#if defined(__linux__)
  using ErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
  void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
  if (!alsa) return;
  using SetHandler = int (*)(ErrorHandler);
  if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) set(&IgnoreAlsaError);
    // The library stays loaded for the process (its handler lives in it).
#endif  // the page's sound is the browser's, with no ALSA below it
}

}  // namespace

std::unique_ptr<SdlAudioOutput> SdlAudioOutput::Open() {
  SilenceAlsa();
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
