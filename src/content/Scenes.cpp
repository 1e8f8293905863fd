#include "content/Scenes.h"

namespace content {

const char* const kFirstScene = "Splash";

void RegisterScenes(platform::World& world) {
  // The splash holds the first moments of the game; its screen content comes
  // with the start-up flow.
  world.RegisterScene(kFirstScene, [](platform::Scene&) {});
}

}  // namespace content
