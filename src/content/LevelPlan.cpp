// LevelPlan: the tables of kinds, template unlocks and battle strength, and
// the plan worked out from them for one level index. Pure; any thread.
#include "content/LevelPlan.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "content/LevelThemes.h"

namespace content {

namespace {

// The level (as numbered on the buttons) at which each template of
// PatchTemplates() first appears, in the templates' order. A new one every
// three or four levels up to 59, never on a battle level, so that each new
// element is met first on a level where only the track asks something new.
const std::vector<int> kFirstLevels{1, 1, 1, 4, 7, 11, 14, 18, 22, 26, 29, 33, 37, 41, 44, 48, 52, 56, 59};

// Past the last unlock the track keeps changing: each level draws a run of
// kPoolSize templates that starts kLateStep further along the late templates
// (from kLateFirst on: the early ones leave the middle of the track empty,
// which a player holding still would walk through untouched).
constexpr int kPoolSize = 6;
constexpr int kLateFirst = 4;
constexpr int kLateStep = 4;

// The junk posts a rest puts third in its track (Patch_Spine).
constexpr int kRestPosts = 3;
// The templates whose middle is clear (the two lanes, the three kinds of
// columns): every track opens with one, so nobody meets junk before they
// have had the time to steer. The last is laid where the level draws none.
const std::vector<int> kWarmUps{0, 1, 2, 4};

// Battle levels: every fifth level as numbered; the level after each is a rest.
constexpr int kBattleEvery = 5;

bool IsBattle(int shown) { return shown % kBattleEvery == 0; }
bool IsRest(int shown) { return shown > kBattleEvery && shown % kBattleEvery == 1; }

// The enemy base of a battle level, stronger with each battle.
EnemyStrength BattleStrength(const LevelTuning& t, int shown) {
  const int battle = shown / kBattleEvery;  // 1 for level 5, 2 for level 10, ...
  EnemyStrength e;
  e.fromLevelManager = false;
  e.spawnInterval =
      std::max(t.battleSpawnIntervalFloor, t.battleSpawnInterval - t.battleSpawnIntervalStep * (battle - 1));
  e.bigGiantAfter = std::max(1, t.battleBigGiantAfter - (battle - 1) / 4);
  e.baseHealth = t.battleBaseHealth + t.battleBaseHealthStep * (battle - 1);
  e.stretchLength = t.battleStretchLength;
  return e;
}

}  // namespace

const char* LevelKindName(LevelKind kind) {
  switch (kind) {
    case LevelKind::Battle:
      return "battle";
    case LevelKind::Rest:
      return "rest";
    case LevelKind::Normal:
      break;
  }
  return "normal";
}

const std::vector<int>& TemplateFirstLevels() { return kFirstLevels; }

LevelPlan PlanLevel(const LevelTuning& t, int index) {
  LevelPlan p;
  index = std::max(index, 0);
  const int shown = index + 1;
  p.index = index;
  p.kind = IsBattle(shown) ? LevelKind::Battle : IsRest(shown) ? LevelKind::Rest : LevelKind::Normal;
  p.theme = (index / t.levelsPerTheme) % static_cast<int>(LevelThemes().size());

  const int all = static_cast<int>(kFirstLevels.size());
  int unlocked = 0;
  while (unlocked < all && kFirstLevels[static_cast<size_t>(unlocked)] <= shown) ++unlocked;
  const int late = all - kLateFirst;
  if (p.kind != LevelKind::Normal) {
    // A rest, and a battle level, whose test is the battle, draw from the
    // clear-middle patches with money along the sides, putting one of them
    // forward in turn; a rest that brings a new piece lays it too.
    std::vector<int> clear;
    for (int t : kWarmUps)
      if (t < unlocked) clear.push_back(t);
    p.templates = clear;
    p.featured = clear[static_cast<size_t>(shown / kBattleEvery) % clear.size()];
    const int newest = unlocked - 1;
    if (p.kind == LevelKind::Rest && kFirstLevels[static_cast<size_t>(newest)] == shown) {
      p.featured = newest;
      if (std::find(clear.begin(), clear.end(), newest) == clear.end()) p.templates.push_back(newest);
    }
  } else if (shown <= kFirstLevels.back()) {
    // The newest few. The newest is sure to be laid on the level that brings
    // it, the one before it on the next level, and so on: each level between
    // two new templates puts another of them forward.
    for (int i = std::max(0, unlocked - kPoolSize); i < unlocked; ++i) p.templates.push_back(i);
    const int since = shown - kFirstLevels[static_cast<size_t>(unlocked - 1)];
    p.featured = p.templates[p.templates.size() - 1 - static_cast<size_t>(since) % p.templates.size()];
  } else {
    const int step = shown - kFirstLevels.back() - 1;
    const int start = step * kLateStep % late;
    for (int i = 0; i < kPoolSize; ++i) p.templates.push_back(kLateFirst + (start + i) % late);
    p.featured = p.templates[static_cast<size_t>(step % kPoolSize)];
  }

  auto listed = [&p](int t) { return std::find(p.templates.begin(), p.templates.end(), t) != p.templates.end(); };
  int warmUp = kWarmUps.back();
  for (int t : kWarmUps)
    if (listed(t)) warmUp = t;
  // Where the level draws none of them, the last that has come.
  if (!listed(warmUp))
    for (int t : kWarmUps)
      if (t < unlocked) warmUp = t;
  p.opening = {warmUp, p.featured};
  // A rest: money along the sides first, then junk posts down the middle
  // before anything else.
  if (p.kind == LevelKind::Rest && p.featured != kRestPosts) p.opening = {warmUp, kRestPosts, p.featured};

  // From hardFromLevel on, a pick-up is worth more: fewer junk take a
  // careless player below zero. Not on a rest, nor on a battle level, where
  // the battle is the level's test.
  p.pickupShare = shown >= t.hardFromLevel && p.kind == LevelKind::Normal ? t.hardPickupShare : t.pickupShare;

  // The track's length as the ground manager counts it (levels shifted by
  // trackLevelOffset), capped; a rest is a little shorter.
  const int counted = static_cast<int>(static_cast<float>(index + t.trackLevelOffset + 1) * 1.2f);
  const int longest = t.maxNumberOfPatches - (p.kind == LevelKind::Rest ? t.restShorterBy : 0);
  p.patches = std::clamp(counted, 1, std::max(1, longest));

  // The odds as the level manager works them out; a rest is kinder.
  const int c = static_cast<int>(static_cast<double>(t.maxRichProbablity) - index * 0.5);
  p.richOdds = std::clamp(c, t.minRichProbablity, t.maxRichProbablity);
  if (p.kind == LevelKind::Rest) p.richOdds = std::min(9, p.richOdds + t.restRicherBy);

  p.items = ItemsPerPatch(t, index);
  if (p.kind == LevelKind::Rest) p.items.max = std::max(p.items.min + 1, p.items.max - 1);

  if (p.kind == LevelKind::Battle) p.enemy = BattleStrength(t, shown);
  return p;
}

std::string DefinitionHash(const LevelPlan& p) {
  // FNV-1a over the plan's values, written out as text so that the hash does
  // not depend on the layout of the struct.
  char share[32];
  std::snprintf(share, sizeof share, "|share %.4f", static_cast<double>(p.pickupShare));
  // A stream, not string sums: g++ 12 at -O3 warns (falsely) of overlapping
  // copies in chains of them.
  std::ostringstream out;
  out << LevelKindName(p.kind) << share << "|theme " << p.theme << "|patches " << p.patches << "|odds " << p.richOdds
      << "|items " << p.items.min << "-" << p.items.max << "|featured " << p.featured << "|from";
  for (int i : p.templates) out << " " << i;
  out << "|opening";
  for (int i : p.opening) out << " " << i;
  char enemy[160];
  if (p.enemy.fromLevelManager) {
    // The level manager's interval: 3 s over the level index, from 1 to 10.
    std::snprintf(enemy, sizeof enemy, "|enemy every %.3f", 3.0 / std::clamp(p.index, 1, 10));
  } else {
    std::snprintf(enemy, sizeof enemy, "|enemy %.3f %d %d %.2f", static_cast<double>(p.enemy.spawnInterval),
                  p.enemy.bigGiantAfter, p.enemy.baseHealth, static_cast<double>(p.enemy.stretchLength));
  }
  out << enemy;
  const std::string text = out.str();
  uint32_t h = 2166136261u;
  for (unsigned char ch : text) {
    h ^= ch;
    h *= 16777619u;
  }
  char hex[9];
  std::snprintf(hex, sizeof hex, "%08x", h);
  return hex;
}

}  // namespace content
