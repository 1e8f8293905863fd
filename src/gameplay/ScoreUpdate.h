// ScoreUpdate: settles a won run: score, reward, stars, and 3 seconds later
// the unlock of the next level and the result panel. A run is settled once,
// however often the game-win event comes, and never after it was lost. A game
// that closes in those 3 seconds still books the win: the next level opens and
// the reward the panel would have offered is paid.
#pragma once

#include "gameplay/CanvasController.h"
#include "platform/core/Component.h"

class ScoreUpdate : public platform::Component {
 public:
  platform::Ref<CanvasController> cc;
  /// The least a win pays, in coins, whatever its score: the level sets it
  /// above what a loss pays, so a poor win never pays like giving up. 0: the
  /// reward is the score plus a fifth.
  int rewardFloor = 0;

  void CompleteWin();
  void LevelComplete();

  void OnActivation() override;
  void OnDeactivation() override;

 private:
  bool settled_ = false;    // this level's win is scored
  bool completed_ = false;  // the next level is open and the panel was asked for
  int owed_ = 0;            // the reward the panel offers, in coins
};
