// GameMusic: the game's two pieces of music, composed here as scores and
// synthesised when first played (a share a frame, by the mixer): a gentle
// loop for the menus and a livelier one for a level. Each is made once per
// World and kept in its AssetCache.
#pragma once

#include <memory>

#include "platform/media/AudioClip.h"
#include "platform/media/NoteSynth.h"

namespace content {

enum class MusicTrack { None, Menu, Level };

/// The scores, for tests that look at what is played.
platform::Score MenuScore();
platform::Score LevelScore();

/// The loop of `track` (none for MusicTrack::None), once per World; made
/// when first played (AudioClip::MakeAll to read it at once).
std::shared_ptr<platform::AudioClip> MusicClip(MusicTrack track);

/// The music a scene plays: the level's in a level, the menus' elsewhere.
MusicTrack MusicForScene(const std::string& sceneName);

}  // namespace content
