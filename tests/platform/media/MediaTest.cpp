#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "platform/core/Error.h"
#include "platform/media/AudioMixer.h"
#include "platform/media/AudioSource.h"
#include "platform/media/Camera.h"
#include "platform/media/FrameDescription.h"
#include "platform/media/Mesh.h"
#include "platform/media/MeshRenderer.h"
#include "platform/media/ParticleSystem.h"
#include "platform/media/Texture.h"
#include "support/TestWorld.h"

using namespace platform;

TEST(Texture, BadImagesAreErrors) {
  // A valid 1×1 PNG's signature and IHDR, with the width forged to 100000.
  std::vector<uint8_t> forged = {0x89, 'P',  'N',  'G', 0x0d, 0x0a, 0x1a, 0x0a, 0, 0, 0, 13, 'I', 'H', 'D', 'R', 0,
                                 1,    0x86, 0xa0, 0,   0,    0,    1,    8,    6, 0, 0, 0,  0,   0,   0,   0};
  std::vector<uint8_t> truncated(forged.begin(), forged.begin() + 12);
  const std::vector<std::vector<uint8_t>> bad = {
      {}, {1, 2, 3, 4, 5}, truncated, forged, std::vector<uint8_t>(5000, 0xff)};
  for (size_t i = 0; i < bad.size(); ++i) EXPECT_THROW(Texture::Decode(bad[i]), Error) << "case " << i;
}

TEST(Mesh, EveryPrimitiveFacesOutwardAtEveryCut) {
  for (auto detail : {MeshDetail::Full, MeshDetail::Medium, MeshDetail::Coarse})
    for (auto type : {PrimitiveType::Box, PrimitiveType::Sphere, PrimitiveType::Cylinder, PrimitiveType::Capsule}) {
      const Mesh& m = Mesh::Primitive(type, detail);
      ASSERT_GT(m.triangleCount(), 0u);
      for (size_t i = 0; i < m.indices.size(); i += 3) {
        Vec3 a = m.positions[m.indices[i]], b = m.positions[m.indices[i + 1]], c = m.positions[m.indices[i + 2]];
        ASSERT_GT(Vec3::Dot(Vec3::Cross(b - a, c - a), (a + b + c) / 3), 0)
            << static_cast<int>(type) << " tri " << i / 3;
      }
      // Every cut fills the same unit shape.
      EXPECT_NEAR(m.radius, Mesh::Primitive(type).radius, 1e-4f) << static_cast<int>(type);
    }
  for (auto type : {PrimitiveType::Sphere, PrimitiveType::Cylinder, PrimitiveType::Capsule}) {
    EXPECT_LT(Mesh::Primitive(type, MeshDetail::Medium).triangleCount(), Mesh::Primitive(type).triangleCount())
        << static_cast<int>(type);
    EXPECT_LT(Mesh::Primitive(type, MeshDetail::Coarse).triangleCount() * 2, Mesh::Primitive(type).triangleCount())
        << static_cast<int>(type);
  }
  const Mesh& plane = Mesh::Primitive(PrimitiveType::Plane);
  for (size_t i = 0; i < plane.indices.size(); i += 3) {
    Vec3 a = plane.positions[plane.indices[i]], b = plane.positions[plane.indices[i + 1]],
         c = plane.positions[plane.indices[i + 2]];
    EXPECT_GT(Vec3::Cross(b - a, c - a).y, 0);
  }
}

// Round shapes smaller in the view take coarser cuts, judged by their round
// outline's share of the view's height where they stand.
TEST(Mesh, RoundShapesSmallerInTheViewAreCutMoreCoarsely) {
  struct Case {
    PrimitiveType type;
    Vec3 scale;
    float viewHeightThere;  // metres
    MeshDetail expected;
  };
  const float far = 40, middle = 20, near = 10;  // of view height
  const Case cases[] = {
      {PrimitiveType::Cylinder, {0.7f, 0.05f, 0.7f}, far, MeshDetail::Coarse},     // a coin far down the track
      {PrimitiveType::Cylinder, {0.7f, 0.05f, 0.7f}, middle, MeshDetail::Medium},  // nearer
      {PrimitiveType::Cylinder, {0.7f, 0.05f, 0.7f}, near, MeshDetail::Full},      // the same coin close by
      {PrimitiveType::Cylinder, {0.1f, 5.0f, 0.1f}, far, MeshDetail::Coarse},  // tall but thin: its outline is small
      {PrimitiveType::Sphere, {0.1f, 1.6f, 0.1f}, far, MeshDetail::Medium},    // a sphere is round every way
      {PrimitiveType::Sphere, {0.1f, 1.6f, 0.1f}, near, MeshDetail::Full},
      {PrimitiveType::Capsule, {0.3f, 1, 0.3f}, far, MeshDetail::Coarse},
      {PrimitiveType::Box, {0.01f, 0.01f, 0.01f}, far, MeshDetail::Full},  // boxes and planes have one cut
      {PrimitiveType::Plane, {0.01f, 1, 0.01f}, far, MeshDetail::Full},
      {PrimitiveType::Sphere, {0.1f, 0.1f, 0.1f}, -far, MeshDetail::Full},  // behind the camera: left to culling
  };
  for (const Case& c : cases)
    EXPECT_EQ(DetailFor(c.type, c.scale, c.viewHeightThere), c.expected)
        << static_cast<int>(c.type) << " at " << c.viewHeightThere;
}

// Whatever cut a round shape gets, its outline strays from the true circle by
// at most a thousandth of the view's height (about a pixel of a 960-pixel
// view): the segments are counted on the cylinder that cut gives.
TEST(Mesh, EveryCutKeepsTheOutlineWithinAThousandthOfTheView) {
  auto segmentsOf = [](const Mesh& m) {
    std::set<std::pair<long, long>> rim;
    for (Vec3 p : m.positions)
      if (p.y > 0.99f) rim.insert({std::lround(p.x * 1e4f), std::lround(p.z * 1e4f)});
    return static_cast<int>(rim.size());
  };
  ASSERT_EQ(segmentsOf(Mesh::Primitive(PrimitiveType::Cylinder)), 16);
  const float viewHeight = 1;
  for (float radius = 0.0005f; radius < 0.2f; radius *= 1.05f) {
    const MeshDetail detail = DetailFor(PrimitiveType::Cylinder, {2 * radius, 1, 2 * radius}, viewHeight);
    if (detail == MeshDetail::Full) continue;  // the full cut is the finest there is
    const int segments = segmentsOf(Mesh::Primitive(PrimitiveType::Cylinder, detail));
    EXPECT_LE(radius * (1 - std::cos(kPi / segments)), 0.001f * viewHeight) << "radius " << radius;
  }
}

// The frame takes each shape's world pose from one walk up its parents, with
// the poses of shared parents kept: the values must be those the transform
// itself gives, to the bit, at every depth.
TEST(FrameDescription, ShapesUnderSharedParentsTakeTheirTransformsExactWorldPose) {
  testing_support::TestWorld tw;
  CreateObject("Camera").Add<Camera>();
  GameObject& root = CreateObject("Root");
  root.transform().position({1.5f, -2, 7});
  root.transform().eulerAngles({10, 35, -5});
  root.transform().localScale({1.3f, 0.7f, 2});
  std::vector<Transform*> shapes;
  Transform* parent = &root.transform();
  for (int depth = 0; depth < 4; ++depth) {
    GameObject& stack = CreateObject("Stack");
    stack.transform().SetParent(parent, false);
    stack.transform().localPosition({0.3f * depth, 0.25f, -0.1f});
    stack.transform().localEulerAngles({0, 17.0f * depth, 3});
    stack.transform().localScale({0.9f, 1.1f + depth, 0.8f});
    for (int i = 0; i < 3; ++i) {  // siblings share the stack's pose
      GameObject& coin = CreateObject("Coin");
      coin.transform().SetParent(&stack.transform(), false);
      coin.transform().localPosition({0.1f * i, 0.05f * i, 0});
      coin.transform().localEulerAngles({90, 0, 11.0f * i});
      coin.Add<MeshRenderer>().primitive = PrimitiveType::Cylinder;
      shapes.push_back(&coin.transform());
    }
    parent = &stack.transform();
  }
  tw.StepFrames(1);
  FrameDescription frame;
  DescribeFrame(tw.world(), frame);
  ASSERT_EQ(frame.meshes.size(), shapes.size());
  for (size_t i = 0; i < shapes.size(); ++i) {
    const Transform& t = *shapes[i];
    const MeshDraw& d = frame.meshes[i];
    const Vec3 p = t.position(), s = t.lossyScale();
    const Quat q = t.rotation();
    EXPECT_TRUE(d.position.x == p.x && d.position.y == p.y && d.position.z == p.z) << "shape " << i;
    EXPECT_TRUE(d.rotation.x == q.x && d.rotation.y == q.y && d.rotation.z == q.z && d.rotation.w == q.w)
        << "shape " << i;
    EXPECT_TRUE(d.scale.x == s.x && d.scale.y == s.y && d.scale.z == s.z) << "shape " << i;
  }
}

TEST(ParticleSystem, BurstLifetimeRateAndStop) {
  testing_support::TestWorld tw;
  auto& ps = CreateObject("Fx").Add<ParticleSystem>();
  ps.firstBurstCount(40);
  ps.startLifetime = 0.5f;
  ps.duration = 0.3f;
  ps.Play();
  EXPECT_EQ(ps.particleCount(), 40);
  tw.StepSeconds(0.6);
  EXPECT_EQ(ps.particleCount(), 0);
  EXPECT_FALSE(ps.isPlaying());

  ps.firstBurstCount(0);
  ps.rateOverTime = 60;
  ps.duration = 10;
  ps.startLifetime = 5;
  ps.Play();
  EXPECT_EQ(ps.particleCount(), 0);
  tw.StepSeconds(0.5);
  EXPECT_NEAR(ps.particleCount(), 30, 1);
  ps.Stop();
  int atStop = ps.particleCount();
  tw.StepSeconds(0.5);
  EXPECT_EQ(ps.particleCount(), atStop);
  EXPECT_TRUE(ps.isPlaying());  // particles still alive
}

namespace {
struct FakeOutput : AudioOutput {
  std::vector<float>* sink;
  explicit FakeOutput(std::vector<float>* s) : sink(s) {}
  void Queue(const float* samples, size_t count) override { sink->insert(sink->end(), samples, samples + count); }
  size_t QueuedSamples() const override { return 0; }
};
}  // namespace

TEST(AudioSource, PlaysAtItsVolumeFromTheStartAndEnds) {
  testing_support::TestWorld tw;
  std::vector<float> played;
  auto& mixer = World::Get().Service<AudioMixer>();
  mixer.SetOutput(std::make_unique<FakeOutput>(&played));
  auto& source = CreateObject("Speaker").Add<AudioSource>();
  source.clip = AudioClip::Tone("beep", 440, 0.1f, 0.8f, Waveform::Square);
  source.volume = 0.5f;
  source.Play();
  tw.StepFrames(3);  // 0.05 s: half the clip
  EXPECT_TRUE(source.isPlaying());
  EXPECT_NEAR(source.time(), 0.05f, 1e-3f);
  ASSERT_EQ(played.size(), 3u * 735u);
  float peak = 0;
  for (float v : played) peak = std::max(peak, std::fabs(v));
  EXPECT_GT(peak, 0.2f);
  EXPECT_LE(peak, 0.4f + 1e-5f);  // 0.8 amplitude × 0.5 volume
  // Samples are the clip's own, scaled by the volume.
  for (size_t i = 0; i < 100; ++i) ASSERT_FLOAT_EQ(played[i], source.clip->samples[i] * 0.5f);

  source.Play();
  EXPECT_FLOAT_EQ(source.time(), 0);
  tw.StepSeconds(0.2);
  EXPECT_FALSE(source.isPlaying());
  EXPECT_FLOAT_EQ(played.back(), 0);

  source.loop = true;
  source.Play();
  source.gameObject().SetActive(false);
  EXPECT_FALSE(source.isPlaying());
}
