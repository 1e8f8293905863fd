// ScoreUpdate: settles a won run. The moment the run is won (the finish
// entered, or the first hit on the enemy base) the win is booked: stars, the
// next level's unlock and the reward owed are saved in one transaction, so a
// game that closes or dies from then on keeps them. At the win event the
// score is shown, and 3 seconds later the result panel opens. A run is
// booked once, however often the game-win event comes, and never after it
// was lost. A game that closes before the panel opens pays the reward there.
#pragma once

#include "gameplay/CanvasController.h"
#include "platform/core/Component.h"

class ScoreUpdate : public platform::Component {
 public:
  platform::Ref<CanvasController> cc;

  /// The bonus a win of the level being played adds to its score (its share of it), in whole coins.
  static int Bonus(int score);

  /// Books the win, once: the run's outcome settled as won, the stars, the
  /// unlock and the owed reward saved together. Called as the finish is
  /// entered (a second before the win event) and by CompleteWin.
  void BookWin();
  void CompleteWin();
  void LevelComplete();

  void OnActivation() override;
  void OnDeactivation() override;

 private:
  GameCompleteUIPanel* Panel() const;
  bool booked_ = false;     // this level's win is saved (stars, unlock, owed reward)
  bool settled_ = false;    // this level's win is scored and its panel is on its way
  bool completed_ = false;  // the panel was asked for (or the game closed first)
  int score_ = 0;           // the booked score
  int owed_ = 0;            // the reward the panel offers, in coins
};
