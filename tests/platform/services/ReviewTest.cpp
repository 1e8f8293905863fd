/*
 * Drives the review flow against a scripted service inside a simulated world, where answers arrive
 * only as frames are stepped. The first test runs a coroutine that requests, then launches with
 * the request's result, and logs each error name for comparison. The second calls the service
 * directly and takes the presenter's place, so it decides when the card closes.
 */
#include <gtest/gtest.h>

#include "platform/core/Component.h"
#include "platform/services/Review.h"
#include "support/TestWorld.h"

using namespace platform;

namespace {

/// Runs the flow as the game's mediator does: request, then launch.
class Reviewer : public Component {
 public:
  std::vector<std::string> log;
  Routine Run() {
    ReviewManager manager;
    auto request = manager.RequestReviewFlow();
    co_await request;
    log.push_back(std::string("request ") + ReviewErrorCodeName(request->Error()));
    // A failed request ends the routine here, so the log keeps one entry and no launch is made.
    if (request->Error() != ReviewErrorCode::NoError) co_return;
    auto launch = manager.LaunchReviewFlow(request->GetResult());
    co_await launch;
    log.push_back(std::string("launch ") + ReviewErrorCodeName(launch->Error()));
  }
};

TEST(Review, RequestThenLaunchWithScriptedErrors) {
  testing_support::TestWorld tw;
  auto& service = tw.world().Service<ReviewService>();
  auto& r = CreateObject("reviewer").Add<Reviewer>();

  r.StartRoutine(r.Run());
  EXPECT_TRUE(r.log.empty());  // answers come in a later frame
  tw.StepFrames(3);
  EXPECT_EQ(r.log, (std::vector<std::string>{"request NoError", "launch NoError"}));
  EXPECT_EQ(service.cardsShown(), 1);

  r.log.clear();
  service.ScriptRequestError(ReviewErrorCode::ServiceUnavailable);
  r.StartRoutine(r.Run());
  tw.StepFrames(3);
  EXPECT_EQ(r.log, std::vector<std::string>{"request ServiceUnavailable"});

  r.log.clear();
  service.ScriptRequestError(ReviewErrorCode::NoError);
  service.ScriptLaunchError(ReviewErrorCode::Unknown);
  r.StartRoutine(r.Run());
  tw.StepFrames(3);
  EXPECT_EQ(r.log, (std::vector<std::string>{"request NoError", "launch Unknown"}));
  EXPECT_EQ(service.requestCount(), 3);
  // Of the three runs, the second stopped at its failed request, so only the first and third
  // launched.
  EXPECT_EQ(service.launchCount(), 2);
  EXPECT_EQ(service.cardsShown(), 1);  // at most one card per run
}

TEST(Review, LaunchNeedsFreshInformationAndThePresenterHoldsIt) {
  testing_support::TestWorld tw;
  auto& service = tw.world().Service<ReviewService>();
  EXPECT_EQ(service.LaunchReviewFlow(nullptr)->Error(), ReviewErrorCode::InvalidReviewInfo);

  struct Card : ReviewPresenter {
    // Keeping the callback instead of calling it leaves the launch pending until the test closes
    // the card.
    std::function<void()> close;
    void ShowRatingCard(std::function<void()> closed) override { close = std::move(closed); }
  } card;
  service.presenter(&card);
  auto request = service.RequestReviewFlow();
  tw.StepFrames(1);
  ASSERT_TRUE(request->isDone());
  auto launch = service.LaunchReviewFlow(request->GetResult());
  tw.StepFrames(3);
  // Calling an empty std::function would throw, so stop here if the card was never shown.
  ASSERT_TRUE(card.close);
  EXPECT_FALSE(launch->isDone());  // the card is up
  card.close();
  // Closing completes the launch at once, with no further frame stepped.
  EXPECT_TRUE(launch->isDone());
  EXPECT_EQ(launch->Error(), ReviewErrorCode::NoError);
  EXPECT_EQ(service.LaunchReviewFlow(request->GetResult())->Error(), ReviewErrorCode::InvalidReviewInfo);  // used
}

}  // namespace
