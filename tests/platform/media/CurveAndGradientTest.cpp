/*
 * Checks the values of AnimationCurve and Gradient at a key, between keys and outside the key
 * range, where the nearest end key holds. Curves blend by cubic Hermite segments shaped by the
 * tangents of their keys, while gradients blend linearly and keep colour and alpha in separate key
 * lists. Both accept keys in any order and have a defined result without keys.
 */
#include <gtest/gtest.h>

#include "platform/media/AnimationCurve.h"
#include "platform/media/Gradient.h"

using namespace platform;

TEST(AnimationCurve, ValuesAtAndBetweenKeys) {
  struct Case {
    const char* name;
    AnimationCurve curve;
    float time, expected;
  };
  // Keys given out of order on purpose: the curve sorts them.
  AnimationCurve tangents({{1, 1, 0, 0}, {0, 0, 0, 2}});
  // With flat tangents the point halfway through a segment is the mean of its ends, so 1.5 gives
  // 5.
  AnimationCurve three({{0, 0, 0, 0}, {1, 10, 0, 0}, {2, 0, 0, 0}});
  const Case cases[] = {
      {"linear at first key", AnimationCurve::Linear(0, 0, 2, 4), 0, 0},
      {"linear at last key", AnimationCurve::Linear(0, 0, 2, 4), 2, 4},
      {"linear between", AnimationCurve::Linear(0, 0, 2, 4), 0.5f, 1},
      {"before the first key clamps", AnimationCurve::Linear(0, 0, 2, 4), -3, 0},
      {"after the last key clamps", AnimationCurve::Linear(0, 0, 2, 4), 9, 4},
      {"ease in-out middle", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.5f, 0.5f},
      {"ease in-out quarter (flat ends)", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.25f, 0.15625f},
      // h00·0 + h10·dt·2 + h01·1 + h11·dt·0 at s = 0.5: 0.125·2 + 0.5
      {"out tangent bends the segment", tangents, 0.5f, 0.75f},
      {"middle key of three", three, 1, 10},
      {"second segment", three, 1.5f, 5},
      {"no keys", AnimationCurve(), 0.3f, 0},
  };
  for (const Case& c : cases) EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, 1e-5f) << c.name;
}

TEST(AnimationCurve, AddKeyKeepsOrder) {
  AnimationCurve curve = AnimationCurve::Linear(0, 0, 1, 1);
  curve.AddKey({0.5f, 3, 0, 0});
  ASSERT_EQ(curve.length(), 3);
  EXPECT_FLOAT_EQ(curve.keys()[1].time, 0.5f);
  EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 3);
}

TEST(Gradient, ColourAndAlphaAtAndBetweenKeys) {
  // Each key is a value followed by its time. At 0.25 red and green mix half and half, while alpha
  // has gone a quarter of the way from 1 to 0, giving 0.75.
  Gradient g({{Color(0, 0, 1), 1}, {Color(1, 0, 0), 0}, {Color(0, 1, 0), 0.5f}}, {{1, 0}, {0, 1}});
  struct Case {
    float t;
    Color expected;
  };
  const Case cases[] = {
      {0, {1, 0, 0, 1}},
      {0.5f, {0, 1, 0, 0.5f}},
      {1, {0, 0, 1, 0}},
      {0.25f, {0.5f, 0.5f, 0, 0.75f}},
      {0.75f, {0, 0.5f, 0.5f, 0.25f}},
      {-1, {1, 0, 0, 1}},
      {2, {0, 0, 1, 0}},
  };
  for (const Case& c : cases) {
    Color got = g.Evaluate(c.t);
    EXPECT_NEAR(got.r, c.expected.r, 1e-5f) << c.t;
    EXPECT_NEAR(got.g, c.expected.g, 1e-5f) << c.t;
    EXPECT_NEAR(got.b, c.expected.b, 1e-5f) << c.t;
    EXPECT_NEAR(got.a, c.expected.a, 1e-5f) << c.t;
  }
  EXPECT_EQ(Gradient().Evaluate(0.4f), Color::white());
}
