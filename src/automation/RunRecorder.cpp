// RunRecorder: see RunRecorder.h. Listens to the run's ending events and the
// result panel's coming up for the whole life of the World, and reads the run
// state (wealth, status) and the HUD's score, found once as the level loads,
// at the end of every frame while a level scene is loaded: it never searches
// the world during play. Depends on gameplay components, content's scene
// names, nlohmann/json for the report. Main thread only.
#include "automation/RunRecorder.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "content/SceneNames.h"
#include "gameplay/GameManager.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"

RunRecorder::RunRecorder()
    : win_([this] { OnWin(); }),
      lose_([this] { OnLose(); }),
      shown_([this](GameCompleteUIPanel& panel) { OnResultShown(panel); }) {
  GameManager::RegisterOnGameWin(win_);
  GameManager::RegisterOnGameOver(lose_);
  GameCompleteUIPanel::onShown.Add(shown_);
}

void RunRecorder::OnSceneLoaded(platform::Scene& scene) {
  inLevel_ = scene.name() == std::string(content::kGameScene);
  hud_ = nullptr;
  ground_ = nullptr;
  opened_ = nullptr;
  if (!inLevel_) return;
  hud_ = platform::FindFirst<CanvasController>();
  ground_ = platform::FindFirst<GroundManager>();
  // A new level: what came before is replaced, the report is about the last one.
  level_.emplace();
  level_->index = GameManager::level().index;
  level_->kind = GameManager::level().kind;
  level_->theme = GameManager::level().theme;
  level_->definition = GameManager::level().definition;
  level_->status = GameManager::welthStatus;
}

// The run's outcome is the one GameManager settled: the first win or loss
// (the points falling below zero count as a loss at once). The events may
// reach this recorder before the listener that settles them, so the end of
// the frame looks again; both read the same frame's time.
void RunRecorder::OnWin() { TakeSettledOutcome(); }

void RunRecorder::OnLose() { TakeSettledOutcome(); }

void RunRecorder::OnResultShown(GameCompleteUIPanel& panel) {
  if (inLevel_ && level_ && !level_->panelAt) opened_ = &panel;
}

void RunRecorder::TakeSettledOutcome() {
  if (!inLevel_ || !level_ || level_->outcome != "running") return;
  if (GameManager::outcome == RunOutcome::Open) return;
  const bool won = GameManager::outcome == RunOutcome::Won;
  level_->outcome = won ? "won" : "lost";
  level_->decidedAt = platform::Time::preciseTime();
  level_->stars = won ? LevelStars(GameManager::welthStatus) : 0;
  level_->endedBy = RunEndName(GameManager::endedBy);
}

void RunRecorder::EndFrame() {
  if (!inLevel_ || !level_) return;
  LevelRecord& r = *level_;
  TakeSettledOutcome();
  // The track is laid over the first frames.
  if (GroundManager* ground = ground_.get(); ground && ground->laidPatches.size() != r.track.size())
    r.track = ground->laidPatches;
  // The character's points are the run's money from the moment it wakes.
  r.wealth = GameManager::CurrentMoney;
  r.peakWealth = std::max(r.peakWealth, r.wealth);
  r.status = GameManager::welthStatus;
  if (hud_) r.score = hud_->score;
  // Read once, at the end of the frame the panel came up: a collect draws a new amount.
  if (GameCompleteUIPanel* panel = opened_.get(); panel && !r.panelAt) {
    r.panelAt = platform::Time::preciseTime();
    r.reward = panel->reward;
  }
  opened_ = nullptr;
}

const char* WelthStatusName(::welthStatus status) {
  switch (status) {
    case welthStatus::Poor:
      return "Poor";
    case welthStatus::BelowNormal:
      return "BelowNormal";
    case welthStatus::Normal:
      return "Normal";
    case welthStatus::BelewRich:
      return "BelewRich";
    case welthStatus::Rich:
      return "Rich";
    case welthStatus::Business:
      return "Business";
    case welthStatus::Bling:
      return "Bling";
  }
  return "Poor";
}

std::string RunReportJson(const RunSummary& run, const std::optional<LevelRecord>& level) {
  // Game seconds to the millisecond: frames are 1/60 s, more digits are noise.
  auto seconds = [](double t) { return std::round(t * 1000.0) / 1000.0; };
  auto optionalTime = [&](const std::optional<double>& t) -> nlohmann::json {
    return t ? nlohmann::json(seconds(*t)) : nlohmann::json(nullptr);
  };
  nlohmann::ordered_json out;
  out["scene"] = run.scene;
  out["seed"] = run.seed ? nlohmann::ordered_json(*run.seed) : nlohmann::ordered_json(nullptr);
  out["frames"] = run.frames;
  out["time"] = seconds(run.time);
  out["coins"] = run.coins;
  // Wall-clock seconds to the tenth of a millisecond: enough to tell a frame
  // of 16.7 ms from a 50 ms stall.
  out["maxFrameGap"] = std::round(run.maxFrameGap * 10000.0) / 10000.0;
  if (level) {
    nlohmann::ordered_json l;
    l["index"] = level->index;
    l["kind"] = level->kind;
    l["theme"] = level->theme;
    l["definition"] = level->definition;
    l["track"] = level->track;
    l["outcome"] = level->outcome;
    l["endedBy"] = level->endedBy.empty() ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(level->endedBy);
    l["wealth"] = level->wealth;
    l["peakWealth"] = level->peakWealth;
    l["status"] = WelthStatusName(level->status);
    l["score"] = level->score;
    l["stars"] = level->stars;
    l["reward"] = level->reward;
    l["decidedAt"] = optionalTime(level->decidedAt);
    l["panelAt"] = optionalTime(level->panelAt);
    out["level"] = l;
  } else {
    out["level"] = nullptr;
  }
  return out.dump() + "\n";
}
