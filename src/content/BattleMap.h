// BattleMap: the whole battle stretch at a glance, drawn on the HUD as a
// band along the bottom of the screen (below the runner, where the track has
// nothing left to take): the cannon at the left, the gates with their
// factors, every giant of both sides as a dot (bigger for a big giant) and
// the enemy base with its health at the right. The stretch runs beside the track for the whole level, cannon at
// the start and base at the finish, so no view that follows the runner can
// hold both ends; the map always does, in any window shape. It reads the
// battle's objects once a frame and moves its markers. Main thread only.
#pragma once

#include <vector>

#include "content/BattleSection.h"
#include "content/ContentKit.h"
#include "platform/core/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

class AnemySpawner;
class Cannon;
class multiplaier;

namespace content {

class BattleMap : public platform::Component {
 public:
  /// The stretch's frame: its root, half width and length (metres).
  platform::Ref<platform::GameObject> battleRoot;
  float halfWidth = 1.7f;
  float length = 36;
  platform::Ref<Spawner> playerSide;
  platform::Ref<Spawner> enemySide;
  /// The point the cannon fires from (it slides across the stretch).
  platform::Ref<platform::GameObject> muzzle;
  /// The area the stretch is drawn in; markers hang from its bottom-left.
  platform::Ref<platform::RectTransform> lane;
  /// The layer of the lane the giants' dots live in, drawn under the gates'
  /// factors so that a crowd passing a gate never hides what it multiplies by.
  platform::Ref<platform::RectTransform> crowd;
  platform::Ref<platform::RectTransform> cannonIcon;
  /// The figures' heights, lane units: a small giant, a big one (a figure is 4/5 as wide as high).
  float smallDot = 34;
  float bigDot = 50;
  struct GateMark {
    platform::Ref<multiplaier> gate;
    platform::Ref<platform::Text> label;
  };
  std::vector<GateMark> gates;
  /// The captions that tell the battle's state: the cannon's, who leads (with both sides' counts), the base's.
  platform::Ref<platform::Text> cannonState;
  platform::Ref<platform::Text> standing;
  platform::Ref<platform::Text> baseState;
  platform::Ref<Cannon> cannon;
  platform::Ref<AnemySpawner> enemyBase;
  platform::Color playerColor = platform::Color::Hex(0x4dabff);
  platform::Color enemyColor = platform::Color::Hex(0xff4d5e);
  /// Lane units kept free at the left (the cannon) and the right (the base).
  float startMargin = 70;
  float endMargin = 80;
  /// Dots drawn at most; the rest of a crowd is not drawn.
  int maxMarkers = 200;

  /// Where a world point of the stretch lies in the lane (units from its bottom-left corner).
  platform::Vec2 LanePoint(platform::Vec3 world) const;
  /// Giants drawn in the last frame.
  int markersShown() const { return shown_; }

  void OnStart() override;
  void LateEveryFrame() override;

 private:
  /// Places the side's figures; returns how many of its giants are on the field.
  int PlaceMarkers(const Spawner* side, platform::Color color);
  void TellState(int yours, int theirs);
  std::vector<platform::Ref<platform::Image>> markers_;
  int shown_ = 0;
};

struct BattleMapParts {
  BattleMap* map = nullptr;
  platform::RectTransform* panel = nullptr;
  /// The enemy base's health bar (filled by the HUD's controller).
  platform::Image* enemyHealthFill = nullptr;
};

/// The map's look and its text sizes, shared with the HUD's style.
struct BattleMapStyle {
  platform::Color plate = platform::Color(0.08f, 0.05f, 0.2f, 0.78f);
  platform::Color field = platform::Color::Hex(0xb58f57);
  platform::Color base = platform::Color::Hex(0x8e1b2b);
  platform::Color cannon = platform::Color::Hex(0x2b2d42);
  platform::Color gate = platform::Color(0.45f, 0.8f, 1.0f, 0.9f);
  platform::Color deleteGate = platform::Color::Hex(0xb3122a);
  /// The dark plate a gate's factor sits on, readable over the field and the dots.
  platform::Color gateLabelPlate = platform::Color(0.08f, 0.05f, 0.2f, 0.88f);
  platform::Color health = platform::Color::Hex(0xe03131);
  // 38 units: 13 px high even in a 360 x 640 window.
  TextStyle caption{.fontSize = 38,
                    .color = platform::Color::Hex(0xffd23f),
                    .bold = true,
                    .alignment = platform::TextAnchor::MiddleLeft,
                    .shrinkToFit = true};
  TextStyle endCaption{.fontSize = 38,
                       .color = platform::Color::Hex(0xffd23f),
                       .bold = true,
                       .alignment = platform::TextAnchor::MiddleRight,
                       .shrinkToFit = true};
  TextStyle legend{.fontSize = 38, .bold = true, .shrinkToFit = true};
  TextStyle gateLabel{.fontSize = 40, .bold = true};
};

/// Builds the map on `parent` at `place` for the stretch `battle`.
BattleMapParts BuildBattleMap(platform::Transform& parent, const UiPlace& place, const BattleSection& battle);

}  // namespace content
