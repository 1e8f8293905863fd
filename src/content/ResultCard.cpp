// ResultCard: set up once, when the card first opens (the run's outcome is
// final by then), then it fills the stars on a clock of its own and swaps
// the main button when the reward is paid. Main thread.
#include "content/ResultCard.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/ContentKit.h"
#include "content/GameAudio.h"
#include "gameplay/GameManager.h"
#include "gameplay/ScoreUpdate.h"
#include "gameplay/welthStatus.h"
#include "platform/core/Format.h"
#include "platform/core/Time.h"

namespace content {

using namespace platform;

namespace {
constexpr float kPopSeconds = 0.3f, kPopGrowth = 0.35f;
// A paid win's "Collected" steps back to this size, under "Next level".
constexpr Vec2 kSteppedBack{400, 100};
constexpr float kSteppedBackFont = 40;
}  // namespace

const char* StarLine(int earned) {
  switch (earned) {
    case 0:
      return "Finish Normal or richer to earn a star";
    case 1:
      return "Finish as Business for the second star";
    default:
      return "Both stars: what a run!";
  }
}

void ResultCard::OnActivation() {
  if (!setUp_) SetUp();
}

void ResultCard::SetUp() {
  setUp_ = true;
  const bool won = panel && !panel->isLose && GameManager::outcome == RunOutcome::Won;
  earned_ = won ? LevelStars(GameManager::welthStatus) : 0;
  if (starsRow) starsRow->SetActive(won);
  for (auto& star : stars)
    if (star) star->sprite = StarSprite(false);
  if (starLine) starLine->text = won ? StarLine(earned_) : "";
  const int score = controller ? controller->score : 0;
  if (bonusLine) {
    // Grouped as the reward is, without the pattern's leading zero on a single digit.
    const int bonus = ScoreUpdate::Bonus(score);
    std::string line = "Bonus : +";  // appended: GCC 12 at -O3 warns falsely about "..." + a temporary
    line += bonus < 10 ? std::to_string(bonus) : Format::Grouped(bonus);
    bonusLine->text = won ? line : "";
    bonusLine->gameObject().SetActive(won);
  }
  if (collectButton)
    if (auto* rt = collectButton->Get<RectTransform>()) collectSize_ = rt->sizeDelta;
  if (wayOutLevels) levelsAt_ = wayOutLevels->anchoredPosition;
  if (wayOutHome) homeAt_ = wayOutHome->anchoredPosition;
}

void ResultCard::FillStars() {
  age_ += Time::deltaTime();
  sinceFill_ += Time::deltaTime();
  if (filled_ < earned_ && age_ >= firstStarSeconds + starGapSeconds * static_cast<float>(filled_)) {
    if (Image* star = stars[static_cast<size_t>(filled_)].get()) star->sprite = StarSprite(true);
    ++filled_;
    sinceFill_ = 0;
    GameAudio::Ensure().Play(Effect::StarFill);
  }
  // The star that just filled swells and settles.
  const float k = std::clamp(sinceFill_ / kPopSeconds, 0.0f, 1.0f);
  const float swell = 1 + kPopGrowth * std::sin(kPi * k);
  for (int i = 0; i < 2; ++i)
    if (Image* star = stars[static_cast<size_t>(i)].get())
      star->transform().localScale(i == filled_ - 1 ? Vec3{swell, swell, 1} : Vec3{1, 1, 1});
}

void ResultCard::StepBackCollected() {
  const bool paid = panel && panel->rewardPaid();
  const bool lost = panel && panel->isLose;
  const bool replayLeads = paid && lost;
  if (mainReplay && mainReplay->activeSelf() != replayLeads) mainReplay->SetActive(replayLeads);
  if (wayOutReplay && wayOutReplay->activeSelf() == replayLeads) wayOutReplay->SetActive(!replayLeads);
  // With the small Replay gone, the two ways left stand closer, about the middle.
  if (wayOutLevels)
    wayOutLevels->anchoredPosition = {replayLeads ? levelsAt_.x / 2 : levelsAt_.x, wayOutLevels->anchoredPosition.y};
  if (wayOutHome)
    wayOutHome->anchoredPosition = {replayLeads ? homeAt_.x / 2 : homeAt_.x, wayOutHome->anchoredPosition.y};
  if (!collectButton) return;
  if (replayLeads) {
    if (collectButton->activeSelf()) collectButton->SetActive(false);
    return;
  }
  if (auto* rt = collectButton->Get<RectTransform>()) rt->sizeDelta = paid ? kSteppedBack : collectSize_;
  if (Text* label = FirstChildText(collectButton.get()))
    label->transform().localScale(paid ? Vec3{kSteppedBackFont / label->fontSize, kSteppedBackFont / label->fontSize, 1}
                                       : Vec3{1, 1, 1});
}

void ResultCard::LateEveryFrame() {
  if (!setUp_) SetUp();
  FillStars();
  StepBackCollected();
}

}  // namespace content
