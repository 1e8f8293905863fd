// BallCatalogue: the balls of the shop (name, colour, weight, bounce, price),
// their pictures drawn in code, and the ball the player has selected, which
// the level shows as its decorative ball. Shared by the shop and the level.
#pragma once

#include <memory>
#include <span>

#include "platform/core/Math.h"
#include "platform/media/Texture.h"

namespace content {

/// The markings a ball's picture carries over its main colour.
enum class BallMarks { Own, Plain, Stripes, Dots, Rings, Facets, Speckles, Swirl, Seams };

struct BallKind {
  const char* name;
  unsigned colour;  ///< 0xRRGGBB, the ball's main colour
  float weight;     ///< kg
  float bounce;     ///< restitution, 0..1
  int price;        ///< coins
  bool free;
  /// The first six balls draw their own markings (Own); the others a pattern
  /// in their second colour.
  BallMarks marks = BallMarks::Own;
  unsigned second = 0xffffff;
};

/// Every ball, by its index (the value the shop saves as the selection).
std::span<const BallKind> Balls();

/// The picture of ball `index` (a round sprite, drawn once per World); ball
/// 0's for an index that is no ball.
std::shared_ptr<platform::Sprite> BallPicture(int index);

/// The ball in play and the values its body takes.
struct SelectedBall {
  int index = 0;
  float weight = 0;  ///< kg
  float bounce = 0;  ///< 0..1
};

/// The selection the shop saved, with the weight and bounce saved with it.
/// Nothing saved: ball 0 with its own values. A saved value that is not
/// usable (a selection that is no ball, a weight that is not positive, a
/// bounce outside 0..1) gives ball 0's value in its place and one warning.
SelectedBall CurrentBall();

}  // namespace content
