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
  /// The dots' sizes, lane units: a small giant, a big one.
  float smallDot = 20;
  float bigDot = 34;
  struct GateMark {
    platform::Ref<multiplaier> gate;
    platform::Ref<platform::Text> label;
  };
  std::vector<GateMark> gates;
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
  void PlaceMarkers(const Spawner* side, platform::Color color);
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
  TextStyle caption{.fontSize = 28,
                    .color = platform::Color::Hex(0xffd23f),
                    .bold = true,
                    .alignment = platform::TextAnchor::MiddleLeft};
  TextStyle endCaption{.fontSize = 28,
                       .color = platform::Color::Hex(0xffd23f),
                       .bold = true,
                       .alignment = platform::TextAnchor::MiddleRight};
  TextStyle legend{.fontSize = 26, .bold = true, .alignment = platform::TextAnchor::MiddleLeft};
  TextStyle gateLabel{.fontSize = 32, .bold = true};
  TextStyle deleteLabel{.fontSize = 32, .color = platform::Color::Hex(0xff8a8a), .bold = true};
};

/// Builds the map on `parent` at `place` for the stretch `battle`.
BattleMapParts BuildBattleMap(platform::Transform& parent, const UiPlace& place, const BattleSection& battle);

}  // namespace content
