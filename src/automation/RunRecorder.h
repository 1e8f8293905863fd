// RunRecorder: watches a run for tools (--report). Notes the start of each
// level played, the outcome GameManager settles for it (the first win or
// loss), the character's wealth, the score, the stars the win earns and
// the reward the result panel offers when it opens. A World service; main
// thread only.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "gameplay/CanvasController.h"
#include "gameplay/GameCompleteUIPanel.h"
#include "gameplay/GameManager.h"
#include "gameplay/GroundManager.h"
#include "gameplay/welthStatus.h"
#include "platform/core/Event.h"
#include "platform/core/World.h"

/// What a tool learns about the last level of a run.
struct LevelRecord {
  /// "SelectedLevel" when the level started.
  int index = 0;
  /// "won", "lost" or "running".
  std::string outcome = "running";
  /// Wealth points at the end of the run, and the most the run reached.
  int wealth = 0;
  int peakWealth = 0;
  ::welthStatus status = ::welthStatus::Poor;
  int score = 0;
  /// Stars this run earned: those of a win, 0 otherwise.
  int stars = 0;
  /// Coins the result panel offered when it opened (0 before).
  int reward = 0;
  /// Game seconds when the outcome was settled / the result panel opened.
  std::optional<double> decidedAt;
  std::optional<double> panelAt;
  /// What the level's content says it is: "normal", "battle" or "rest", its
  /// theme's name, and the hash of its definition.
  std::string kind = "normal";
  std::string theme;
  std::string definition;
  /// What decided the run: "finish", "broke", "base", "cannon"; empty while open.
  std::string endedBy;
  /// The names of the track's patch templates, in order.
  std::vector<std::string> track;
};

class RunRecorder final : public platform::Subsystem {
 public:
  static constexpr platform::FrameSlot kFrameSlot = platform::FrameSlot::RunReport;

  /// Joins the run's events of the current World for the World's life (the
  /// events end with it, so it never leaves them).
  RunRecorder();
  RunRecorder(const RunRecorder&) = delete;
  RunRecorder& operator=(const RunRecorder&) = delete;

  /// The last level played, or none when no level scene has loaded.
  const std::optional<LevelRecord>& level() const { return level_; }

  void OnSceneLoaded(platform::Scene& scene) override;
  void EndFrame() override;

 private:
  void OnWin();
  void OnLose();
  void OnResultShown(GameCompleteUIPanel& panel);
  void TakeSettledOutcome();

  std::optional<LevelRecord> level_;
  bool inLevel_ = false;
  platform::Ref<CanvasController> hud_;        // the level's HUD, found once as the level loads
  platform::Ref<GroundManager> ground_;        // the level's track layer, found once as the level loads
  platform::Ref<GameCompleteUIPanel> opened_;  // the panel that came up this frame, read at its end
  platform::Action<> win_;
  platform::Action<> lose_;
  platform::Action<GameCompleteUIPanel&> shown_;
};

/// The status's name as the code spells it ("BelewRich", ...).
const char* WelthStatusName(::welthStatus status);

struct RunSummary {
  std::string scene;
  std::optional<uint64_t> seed;
  long long frames = 0;
  double time = 0;  // game seconds run
  int coins = 0;
  /// The longest wall-clock interval between two passes of the frame loop
  /// from the second frame on, in seconds: a stall the player would see.
  double maxFrameGap = 0;
};

/// The report as one JSON object, followed by a line break.
std::string RunReportJson(const RunSummary& run, const std::optional<LevelRecord>& level);
