// BattleMap: builder of the HUD's battle map and the component that keeps it
// live: gate factors as the gates drew them, the cannon where the carriage
// is, a dot per active giant of each side from the spawners' pools. Reads
// the battle's objects; writes only its own UI elements. Main thread only.
#include "content/BattleMap.h"

#include <algorithm>
#include <string>

#include "gameplay/battle/AnemySpawner.h"
#include "gameplay/battle/Cannon.h"
#include "gameplay/battle/Giant.h"
#include "gameplay/battle/Spawner.h"
#include "gameplay/battle/multiplaier.h"
#include "platform/core/World.h"

namespace content {

using namespace platform;

namespace {

constexpr BattleMapStyle kStyle;
// The caption row above the lane, and the lane's inset in the panel (units).
constexpr float kCaptionRow = 40, kLaneTop = 78, kLaneInset = 14;
constexpr float kGateBarWidth = 14;
// A factor's plate: room for the widest one ("X9") at the label's size, and
// no more, so that the figures it covers as they pass stay few. A delete gate
// shows a no-entry sign on it instead: it makes no copies, and "X0" read as a
// factor.
constexpr Vec2 kGateLabelPlate{76, 50};

// "LEAD 12 : 5": appended piece by piece, as GCC 12 at -O3 warns falsely about "..." + std::to_string(n).
std::string Standing(const char* words, int first, int second) {
  std::string s = words;
  s += std::to_string(first);
  s += " : ";
  s += std::to_string(second);
  return s;
}

}  // namespace

Vec2 BattleMap::LanePoint(Vec3 world) const {
  if (!lane || !battleRoot) return {};
  Vec3 local = world - battleRoot->transform().position();
  Vec2 size = lane->sizeDelta;
  // Along the stretch runs left to right; its right-hand side (seen from the cannon) is down.
  float w = std::max(halfWidth, 0.5f) + 0.2f;
  float usable = std::max(size.x - startMargin - endMargin, 1.0f);
  float x = startMargin + std::clamp(local.z / std::max(length, 1.0f), 0.0f, 1.0f) * usable;
  float y = (w - std::clamp(local.x, -w, w)) / (2 * w) * size.y;
  return {x, y};
}

void BattleMap::OnStart() { LateEveryFrame(); }

int BattleMap::PlaceMarkers(const Spawner* side, Color color) {
  if (!side) return 0;
  int onField = 0;
  for (const Ref<GameObject>& giantObject : side->pool()) {
    if (!giantObject || !giantObject->activeInHierarchy()) continue;
    ++onField;
    if (shown_ >= maxMarkers) continue;
    const Giant* giant = giantObject->Get<Giant>();
    if (static_cast<size_t>(shown_) == markers_.size()) {
      Image& dot = UiImage("Giant", (crowd ? crowd : lane)->transform(),
                           {.place = {.anchor = {0, 0}, .size = {20, 25}}, .sprite = GiantFigureSprite()});
      markers_.push_back(dot);
    }
    Image& dot = *markers_[shown_++];
    // As a giant's size follows its health, so does its figure.
    float size = giant && giant->health > 100 ? bigDot : smallDot;
    auto* rt = dot.Get<RectTransform>();
    rt->sizeDelta = {size * 0.8f, size};
    rt->anchoredPosition = LanePoint(giantObject->transform().position());
    dot.color = color;
    dot.gameObject().SetActive(true);
  }
  return onField;
}

void BattleMap::TellState(int yours, int theirs) {
  if (cannonState)
    cannonState->text = cannon && cannon->anim && cannon->anim->enabled() ? "CANNON FIRING" : "CANNON READY";
  if (standing) {
    // The leader's count first, in the leader's colour.
    if (yours > theirs) {
      standing->text = Standing("YOU LEAD ", yours, theirs);
      standing->color = playerColor;
    } else if (theirs > yours) {
      standing->text = Standing("ENEMY LEADS ", theirs, yours);
      standing->color = enemyColor;
    } else {
      standing->text = Standing("EVEN ", yours, theirs);
      standing->color = Color::white();
    }
  }
  if (baseState && enemyBase && enemyBase->maxHealth > 0) {
    const int left = std::clamp(enemyBase->health() * 100 / enemyBase->maxHealth, 0, 100);
    std::string text = "BASE ";
    text += std::to_string(left);
    text += "%";
    baseState->text = text;
  }
}

void BattleMap::LateEveryFrame() {
  if (!lane) return;
  for (GateMark& g : gates) {
    if (!g.gate || !g.label) continue;
    g.label->text = g.gate->canDelete ? "" : (g.gate->text ? g.gate->text->text : "");
  }
  if (cannonIcon && muzzle) {
    Vec2 at = LanePoint(muzzle->transform().position());
    cannonIcon->anchoredPosition = {cannonIcon->anchoredPosition.x, at.y};
  }
  shown_ = 0;
  const int yours = PlaceMarkers(playerSide.get(), playerColor);
  const int theirs = PlaceMarkers(enemySide.get(), enemyColor);
  TellState(yours, theirs);
  for (size_t i = static_cast<size_t>(shown_); i < markers_.size(); ++i)
    if (markers_[i]) markers_[i]->gameObject().SetActive(false);
}

BattleMapParts BuildBattleMap(Transform& parent, const UiPlace& place, const BattleSection& battle) {
  BattleMapParts parts;
  Image& plate =
      UiImage("BattleMap", parent, {.place = place, .color = kStyle.plate, .sprite = RoundedRectSprite(place.size)});
  Transform& p = plate.transform();
  parts.panel = plate.Get<RectTransform>();
  auto& map = plate.gameObject().Add<BattleMap>();
  parts.map = &map;
  const Vec2 size = place.size;

  // The caption row, the battle's state in words: the cannon at the left, who leads in the middle (blue
  // for you, red for the enemy), the enemy base's health at the right.
  map.cannonState = UiText("CannonLabel", p,
                           {.place = {.anchor = {0, 1}, .size = {310, 46}, .offset = {kLaneInset + 155, -kCaptionRow}},
                            .text = "CANNON READY",
                            .style = kStyle.caption});
  map.standing = UiText("Standing", p,
                        {.place = {.anchor = {0.5f, 1}, .size = {330, 46}, .offset = {-30, -kCaptionRow}},
                         .text = "EVEN 0 : 0",
                         .style = kStyle.legend});
  map.baseState = UiText("EnemyHealthLabel", p,
                         {.place = {.anchor = {1, 1}, .size = {200, 46}, .offset = {-kLaneInset - 100, -kCaptionRow}},
                          .text = "BASE 100%",
                          .style = kStyle.endCaption});
  // Its health bar just before the caption.
  UiImage("EnemyHealthFrame", p,
          {.place = {.anchor = {1, 1}, .size = {130, 26}, .offset = {-kLaneInset - 280, -kCaptionRow}},
           .color = Color(0, 0, 0, 0.5f)});
  Image& fill = UiImage("EnemyHealthFill", p,
                        {.place = {.anchor = {1, 1}, .size = {120, 16}, .offset = {-kLaneInset - 280, -kCaptionRow}},
                         .color = kStyle.health});
  fill.type = Image::Type::Filled;
  parts.enemyHealthFill = &fill;

  const Vec2 laneSize{size.x - 2 * kLaneInset, size.y - kLaneTop - kLaneInset};
  Image& laneImage =
      UiImage("Lane", p,
              {.place = {.anchor = {0.5f, 1}, .size = laneSize, .offset = {0, -kLaneTop - laneSize.y / 2}},
               .color = kStyle.field});
  auto* lane = laneImage.Get<RectTransform>();
  Transform& l = laneImage.transform();
  map.lane = *lane;
  map.battleRoot = battle.root;
  map.halfWidth = battle.halfWidth;
  map.length = battle.length;
  map.playerSide = battle.cannonSpawner;
  map.enemySide = battle.enemySpawner;
  map.muzzle = battle.muzzle;
  map.cannon = battle.cannon;
  map.enemyBase = battle.enemyBase;

  UiImage("Base", l,
          {.place = {.anchor = {1, 0.5f}, .size = {50, laneSize.y * 0.8f}, .offset = {-30, 0}},
           .color = kStyle.base,
           .sprite = RoundedRectSprite({50, laneSize.y * 0.8f})});

  // The giants' layer, over the field and the base, under the gates and their factors.
  auto& crowd = UiElement("Giants", l, {});
  FillParent(crowd);
  map.crowd = crowd;

  // The gates across the lane, each with its factor on a plate beside it.
  const float gateSpan = battle.gates.empty() ? 0 : laneSize.y / static_cast<float>(battle.gates.size());
  for (const Ref<multiplaier>& gate : battle.gates) {
    if (!gate) continue;
    Vec2 at = map.LanePoint(gate->transform().position());
    const bool deletes = gate->canDelete;
    UiImage("Gate", l,
            {.place = {.anchor = {0, 0}, .size = {kGateBarWidth, gateSpan - 6}, .offset = at},
             .color = deletes ? kStyle.deleteGate : kStyle.gate});
    const Vec2 plateSize{kGateLabelPlate.x, std::min(kGateLabelPlate.y, gateSpan - 6)};
    Image& labelPlate = UiImage("GateLabelPlate", l,
                                {.place = {.anchor = {0, 0}, .size = plateSize, .offset = {at.x + 44, at.y}},
                                 .color = kStyle.gateLabelPlate,
                                 .sprite = RoundedRectSprite(plateSize)});
    Text& label = UiText("GateLabel", labelPlate.transform(),
                         {.place = {.size = {plateSize.x - 6, plateSize.y}}, .text = "", .style = kStyle.gateLabel});
    if (deletes)
      UiImage("DeleteMark", labelPlate.transform(),
              {.place = {.size = {plateSize.y - 6, plateSize.y - 6}}, .sprite = NoEntrySprite()});
    map.gates.push_back({gate, label});
  }

  Image& cannon = UiImage("Cannon", l,
                          {.place = {.anchor = {0, 0}, .size = {44, 36}, .offset = {30, laneSize.y / 2}},
                           .color = kStyle.cannon,
                           .sprite = RoundedRectSprite({44, 36})});
  map.cannonIcon = *cannon.Get<RectTransform>();
  return parts;
}

}  // namespace content
