// Pictures: the game's illustrations drawn in code with the Painter: the
// story's slides and chapters, a picture for every help tip, the runner for
// the hub, and, as plain textures for files, the game's icon and the house-ad
// pictures of our other games. Sprites are cached per World (drawn once per
// size). A sprite is drawn for the canvas size it is shown at (`shownWidth`,
// canvas units) at the window's scale when it is made, at most half the
// canvas size like ContentKit's plates: the renderer then shows it pixel for
// pixel in the window it opened in, and sharp enough in any other. Its
// height follows the drawing's own proportions.
#pragma once

#include <memory>

#include "platform/core/Math.h"
#include "platform/media/Texture.h"

namespace content {

/// The story's three slides: a dream in rags, the road paved with coins,
/// coins against rags.
inline constexpr int kStorySlideCount = 3;
/// 4:3.
std::shared_ptr<platform::Sprite> StorySlidePicture(int slide, float shownWidth = 960);

/// The chapters of "your road so far", one per stretch of levels (the slide
/// panel shows a run of them by progress): the runner dressed better from
/// chapter to chapter, in the country, the town and the city. Any index is
/// taken modulo the count. 4:3.
inline constexpr int kStoryChapterCount = 15;
std::shared_ptr<platform::Sprite> StoryPicture(int index, float shownWidth = 400);

/// The tips of the help screen.
enum class HelpTip { Walk, GetRich, Giants, DailyGift, LuckySpin, BallShop, FreeCoins };
inline constexpr int kHelpTipCount = 7;
/// Walk, GetRich and Giants are 4:3 pictures; the hub screens' tips square.
std::shared_ptr<platform::Sprite> HelpTipPicture(HelpTip tip, float shownWidth);

/// The runner in bling, cheering on a heap of coins, for the hub (tall:
/// width : height = 6 : 11).
std::shared_ptr<platform::Sprite> HubRunnerPicture(float shownWidth);
inline constexpr platform::Vec2 kHubRunnerAspect{6, 11};

/// The game's icon, `size` pixels square.
std::shared_ptr<platform::Texture> DrawIcon(int size);

/// The house-ad picture of our game `index` (0 to kHouseAdCount - 1), sized
/// for the hub's house-ad panel: the game's art above, a dark band below for
/// the panel's name and install button.
inline constexpr int kHouseAdCount = 3;
inline constexpr int kHouseAdWidth = 860, kHouseAdHeight = 1000;
std::shared_ptr<platform::Texture> DrawHouseAd(int index);
/// The made-up names of those games, in the same order.
const char* HouseAdGameName(int index);

}  // namespace content
