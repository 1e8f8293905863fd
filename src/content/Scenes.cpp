#include "content/Scenes.h"

#include "content/AdObject.h"
#include "content/BattleScene.h"
#include "content/DemoScene.h"
#include "content/GameScene.h"

namespace content {

const char* const kFirstScene = "Splash";

void RegisterScenes(platform::World& world) {
  // The splash holds the first moments of the game; its screen content comes
  // with the start-up flow.
  world.RegisterScene(kFirstScene, [](platform::Scene&) { AddAdObject(); });
  // A show of what the renderer draws; replaced by the game's scenes later.
  world.RegisterScene("Demo", BuildDemoScene);
  world.RegisterScene(kGameScene, BuildGameScene);
  // The battle stretch on its own, to watch the giants.
  world.RegisterScene("Battle", BuildBattleScene);
}

}  // namespace content
