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

  /// The bonus a win adds to its score: a fifth of it, in whole coins.
  static int Bonus(int score) { return static_cast<int>(static_cast<float>(score) * 0.2f); }

  void CompleteWin();
  void LevelComplete();

  void OnActivation() override;
  void OnDeactivation() override;

 private:
  bool settled_ = false;    // this level's win is scored
  bool completed_ = false;  // the next level is open and the panel was asked for
  int owed_ = 0;            // the reward the panel offers, in coins
};
