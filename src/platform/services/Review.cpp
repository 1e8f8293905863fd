// Review: the review flow's two operations, ended at the next network phase,
// and the presenter hand-off. Main thread.
#include "platform/services/Review.h"

#include <algorithm>

#include "platform/core/Time.h"

namespace platform {

// Gives the error codes their names and carries review requests and launches from issue to
// completion. Both calls settle the error code at once but leave the operation unfinished in
// pending_, where BeforeRoutines finds it in a later frame. A token ties the two steps together: a
// successful request records one in issued_, and a launch must find it there.
const char* ReviewErrorCodeName(ReviewErrorCode code) {
  switch (code) {
    case ReviewErrorCode::NoError:
      return "NoError";
    case ReviewErrorCode::ServiceUnavailable:
      return "ServiceUnavailable";
    case ReviewErrorCode::InvalidRequest:
      return "InvalidRequest";
    case ReviewErrorCode::InvalidReviewInfo:
      return "InvalidReviewInfo";
    case ReviewErrorCode::Unknown:
      return "Unknown";
  }
  return "Unknown";
}

std::shared_ptr<ReviewRequestOperation> ReviewService::RequestReviewFlow() {
  ++requests_;
  auto op = std::make_shared<ReviewRequestOperation>();
  op->error_ = requestError_;
  if (requestError_ == ReviewErrorCode::NoError) {
    op->info_ = std::make_shared<ReviewInfo>(ReviewInfo{nextToken_});
    // The first success issues token 1 and leaves nextToken_ at 2; a failed request uses up no
    // token.
    issued_.push_back(nextToken_++);
  }
  op->frame_ = Time::frameCount();
  pending_.push_back({op, false});
  return op;
}

std::shared_ptr<ReviewLaunchOperation> ReviewService::LaunchReviewFlow(const std::shared_ptr<ReviewInfo>& info) {
  ++launches_;
  auto op = std::make_shared<ReviewLaunchOperation>();
  // A null info takes the same path as an unknown token, without being dereferenced.
  auto it = info ? std::find(issued_.begin(), issued_.end(), info->token) : issued_.end();
  if (it == issued_.end()) {
    op->error_ = ReviewErrorCode::InvalidReviewInfo;
  } else {
    // The token is spent even when launchError_ is an error, so another launch needs a new
    // request.
    issued_.erase(it);  // review information is good for one launch
    op->error_ = launchError_;
  }
  op->frame_ = Time::frameCount();
  pending_.push_back({op, true});
  return op;
}

void ReviewService::BeforeRoutines() {
  // Operations issued during this frame end in the next one.
  auto pending = std::move(pending_);
  // A moved-from vector has unspecified contents, and the loop below puts entries back into it.
  pending_.clear();
  for (auto& p : pending) {
    if (p.op->isDone()) continue;
    // An operation issued in frame 10 is kept if this runs again in frame 10, and ends in frame
    // 11.
    if (p.op->frame_ == Time::frameCount()) {
      pending_.push_back(p);
      continue;
    }
    if (p.launch && p.op->error_ == ReviewErrorCode::NoError && cardsShown_ == 0) {
      ++cardsShown_;
      if (presenter_) {
        // Only the caller keeps the operation alive now; if it has let go, closing the card does
        // nothing.
        std::weak_ptr<ReviewOperation> weak = p.op;
        presenter_->ShowRatingCard([weak] {
          if (auto op = weak.lock()) op->done_ = true;
        });
        // The launch has left pending_, so only the card's callback can end it.
        continue;
      }
    }
    p.op->done_ = true;
  }
}

}  // namespace platform
