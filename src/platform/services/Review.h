// Review: the app store's in-app review flow as a sandbox service. A client
// first requests a review flow, then launches it with the information the
// request returned; each step is an AsyncOperation a routine awaits, ending
// with an error code. The operations end at the next frame's network phase,
// as a store's service answers asynchronously. Tests script the error codes.
// In the window a presenter shows a rating card, at most once per run; a
// later launch ends without one, as stores ration their dialog.
// Dependencies: platform/core. Threading: main thread.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Routine.h"
#include "platform/core/World.h"

namespace platform {

enum class ReviewErrorCode { NoError = 0, ServiceUnavailable, InvalidRequest, InvalidReviewInfo, Unknown };

/// "NoError", "ServiceUnavailable", ...
const char* ReviewErrorCodeName(ReviewErrorCode code);

/// What a successful request hands to the launch.
struct ReviewInfo {
  uint64_t token = 0;
};

/// An asynchronous step of the review flow.
class ReviewOperation : public AsyncOperation {
 public:
  bool isDone() const override { return done_; }
  /// Valid once done.
  ReviewErrorCode Error() const { return error_; }

 private:
  friend class ReviewService;
  bool done_ = false;
  ReviewErrorCode error_ = ReviewErrorCode::NoError;
  int64_t frame_ = 0;  // frame it was issued in
};

class ReviewRequestOperation : public ReviewOperation {
 public:
  /// The review information; null unless the request ended without an error.
  std::shared_ptr<ReviewInfo> GetResult() const { return info_; }

 private:
  friend class ReviewService;
  std::shared_ptr<ReviewInfo> info_;
};

using ReviewLaunchOperation = ReviewOperation;

/// Shows the rating card in the window; calls `closed` when the player dismisses it.
class ReviewPresenter {
 public:
  virtual ~ReviewPresenter() = default;
  virtual void ShowRatingCard(std::function<void()> closed) = 0;
};

class ReviewService : public Subsystem {
 public:
  static constexpr FrameSlot kFrameSlot = FrameSlot::Review;
  std::shared_ptr<ReviewRequestOperation> RequestReviewFlow();
  /// A null or stale `info` ends with InvalidReviewInfo.
  std::shared_ptr<ReviewLaunchOperation> LaunchReviewFlow(const std::shared_ptr<ReviewInfo>& info);

  /// The error code the following requests (launches) end with.
  void ScriptRequestError(ReviewErrorCode code) { requestError_ = code; }
  void ScriptLaunchError(ReviewErrorCode code) { launchError_ = code; }
  void presenter(ReviewPresenter* presenter) { presenter_ = presenter; }

  int requestCount() const { return requests_; }
  int launchCount() const { return launches_; }
  /// Rating cards shown this run (0 or 1).
  int cardsShown() const { return cardsShown_; }

  void BeforeRoutines() override;

 private:
  struct Pending {
    std::shared_ptr<ReviewOperation> op;
    bool launch;
  };
  ReviewErrorCode requestError_ = ReviewErrorCode::NoError;
  ReviewErrorCode launchError_ = ReviewErrorCode::NoError;
  ReviewPresenter* presenter_ = nullptr;
  std::vector<Pending> pending_;
  uint64_t nextToken_ = 1;
  std::vector<uint64_t> issued_;
  int requests_ = 0, launches_ = 0, cardsShown_ = 0;
};

/// The client a game component holds; talks to the World's ReviewService.
class ReviewManager {
 public:
  std::shared_ptr<ReviewRequestOperation> RequestReviewFlow() {
    return World::Get().Service<ReviewService>().RequestReviewFlow();
  }
  std::shared_ptr<ReviewLaunchOperation> LaunchReviewFlow(const std::shared_ptr<ReviewInfo>& info) {
    return World::Get().Service<ReviewService>().LaunchReviewFlow(info);
  }
};

}  // namespace platform
