// TrackPieces: builders of the track templates (patches, pick-ups, fixed and
// swinging junk, ground, movers, finish) that GroundManager copies, in the
// colours of the level's theme. Main thread, inside a scene build.
#include "content/TrackPieces.h"

#include <memory>

#include "content/ContentKit.h"
#include "content/LevelPalette.h"
#include "gameplay/CollectableItem.h"
#include "gameplay/FinalPatch.h"
#include "gameplay/Ground.h"
#include "gameplay/GroundPatch.h"
#include "gameplay/Item.h"
#include "gameplay/MoverItem.h"
#include "platform/core/World.h"
#include "platform/media/Animator.h"
#include "platform/media/AssetCache.h"
#include "platform/media/ParticleSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/Text3D.h"

namespace content {

using namespace platform;

namespace {

using namespace palette;

// Lays a floor box by its near edge: z0 is where it starts, so the centre goes half a length
// further on, while x is already the centre across. With a height of 0.4 centred at -0.2, the top
// face lies exactly at y = 0, the level from which pick-ups, stripe and triggers measure their
// heights.
GameObject& Slab(const std::string& name, Transform* parent, float x, float width, float z0, float length, Color c) {
  GameObject& o = Shape(name, PrimitiveType::Box, parent, {x, -0.2f, z0 + length / 2}, {width, 0.4f, length}, c);
  // The floor pieces (slabs, the stripe, the finish tiles) carry this flag; rails, arch and
  // pick-ups do not.
  o.Get<MeshRenderer>()->ground = true;
  return o;
}

void Rails(Transform* parent, float z0, float length, Color rail) {
  for (float side : {-1.0f, 1.0f})
    Shape("Rail", PrimitiveType::Box, parent, {side * (kTrackHalfWidth + 0.15f), 0.1f, z0 + length / 2},
          {0.3f, 0.3f, length}, rail);
}

// One clip, cached under "Spin", serves the Animator of every money stack, so the sampler keeps no
// state of its own and works from the object and time it is given.
std::shared_ptr<AnimationClip> SpinClip() {
  return AssetCache::Of().Get<AnimationClip>("Spin", [] {
    auto c = std::make_shared<AnimationClip>();
    c->name = "Spin";
    c->length = 2.4f;
    // Both motions complete a whole period in 2.4 s, so the end pose matches the start and a
    // repeat shows no jump: at 0.6 s the object has turned 90 degrees and stands 0.15 up, at 1.8 s
    // it is 0.15 down. The 2.4 here must stay equal to the clip's length.
    c->sample = [](GameObject& o, float t) {
      o.transform().localEulerAngles({0, t / 2.4f * 360, 0});
      // This overwrites the local position rather than adding to it, so the animated object must
      // rest at its parent's origin; any placement belongs on the parent.
      o.transform().localPosition({0, 0.15f * std::sin(t / 2.4f * 2 * kPi), 0});
    };
    return c;
  });
}

// The trigger a pick-up is taken through; `shown` is what disappears.
void PickupTrigger(GameObject& shown, const char* tag, Vec3 size) {
  // The volume is a child of what disappears, so it is switched off along with it.
  GameObject& volume = CreateObject("Pickup", &shown.transform());
  volume.tag(tag);
  auto& box = volume.Add<BoxCollider>();
  box.isTrigger = true;
  box.size = size;
  // Raised by half its height, the box stands on the parent's origin: a height of 1.4 covers y
  // from 0 to 1.4.
  box.center = {0, size.y / 2, 0};
  volume.Add<CollectableItem>().parent = shown;
}

// Money: a spinning stack of gold coins with a gold bar.
GameObject& Money(Transform& slot) {
  GameObject& money = CreateObject("Money", &slot);
  // The clip drives this inner node only. The trigger hangs on the outer one, so it neither turns
  // nor bobs with the coins.
  GameObject& spin = CreateObject("Spin", &money.transform());
  spin.Add<Animator>().AddState(SpinClip());
  // Coins step up by 0.12 (0.25, 0.37, 0.49) and alternate dark, bright, dark, which keeps them
  // apart to the eye.
  for (int i = 0; i < 3; ++i)
    Shape("Coin", PrimitiveType::Cylinder, &spin.transform(), {0, 0.25f + 0.12f * i, 0}, {0.7f, 0.05f, 0.7f},
          i % 2 ? kGold : kGoldDark);
  GameObject& bigCoin =
      Shape("Face", PrimitiveType::Cylinder, &spin.transform(), {0, 0.95f, 0}, {0.75f, 0.06f, 0.75f}, kGold);
  bigCoin.transform().localEulerAngles({90, 0, 0});
  // Position and size are in the flattened coin's own scaled axes: 1.2 along its 0.06 axis is
  // about 0.07, just proud of the face, so the mark shows on one side of the coin.
  Shape("Mark", PrimitiveType::Box, &bigCoin.transform(), {0, 1.2f, 0}, {0.18f, 0.5f, 0.55f}, kGoldDark);
  PickupTrigger(money, "MakeRich", {1.1f, 1.4f, 1.1f});
  return money;
}

// Poor pick-ups: one trigger, several shapes of which the slot shows one.
GameObject& Poor(Transform& slot, std::vector<Ref<GameObject>>& variants) {
  GameObject& poor = CreateObject("Poor", &slot);
  // The trigger belongs to the common parent, not to a shape, so its size and tag are the same
  // whichever variant is shown.
  PickupTrigger(poor, "MakePoor", {1.1f, 1.3f, 1.1f});

  GameObject& bag = CreateObject("TrashBag", &poor.transform());
  Shape("Bag", PrimitiveType::Sphere, &bag.transform(), {0, 0.42f, 0}, {0.8f, 0.75f, 0.75f}, kJunk);
  Shape("Knot", PrimitiveType::Sphere, &bag.transform(), {0, 0.86f, 0}, {0.22f, 0.2f, 0.22f}, kJunkDark);
  variants.push_back(bag);

  GameObject& bottle = CreateObject("BrokenBottle", &poor.transform());
  GameObject& glass =
      Shape("Glass", PrimitiveType::Cylinder, &bottle.transform(), {0, 0.22f, 0}, {0.36f, 0.22f, 0.36f}, kJunk);
  glass.transform().localEulerAngles({0, 0, 80});
  Shape("Neck", PrimitiveType::Cylinder, &bottle.transform(), {0.42f, 0.24f, 0}, {0.14f, 0.16f, 0.14f}, kJunkDark)
      .transform()
      .localEulerAngles({0, 0, 80});
  Shape("Shard", PrimitiveType::Box, &bottle.transform(), {-0.35f, 0.06f, 0.2f}, {0.16f, 0.05f, 0.1f}, kJunkDark);
  variants.push_back(bottle);

  GameObject& boot = CreateObject("OldBoot", &poor.transform());
  Shape("Shaft", PrimitiveType::Box, &boot.transform(), {0, 0.4f, -0.12f}, {0.34f, 0.62f, 0.34f}, kJunk);
  Shape("Foot", PrimitiveType::Box, &boot.transform(), {0, 0.14f, 0.14f}, {0.34f, 0.26f, 0.72f}, kJunk);
  Shape("Sole", PrimitiveType::Box, &boot.transform(), {0, 0.02f, 0.1f}, {0.36f, 0.05f, 0.8f}, kJunkDark);
  variants.push_back(boot);

  GameObject& bill = CreateObject("UnpaidBill", &poor.transform());
  GameObject& sheet = Shape("Sheet", PrimitiveType::Box, &bill.transform(), {0, 0.55f, 0}, {0.7f, 0.9f, 0.04f}, kJunk);
  sheet.transform().localEulerAngles({-15, 0, 8});
  // As with the coin's mark, the offset is scaled by the parent: 0.8 of the sheet's 0.04 thickness
  // is 0.032, which puts the stamp just off the paper's surface.
  Shape("Stamp", PrimitiveType::Box, &sheet.transform(), {0, 0.1f, 0.8f}, {0.7f, 0.2f, 0.5f}, kJunkDark);
  variants.push_back(bill);

  // Every shape leaves here hidden, so whoever builds a Poor must see that one is switched on, or
  // the trigger stands there with nothing to see. The order of the list is bag, bottle, boot,
  // bill.
  for (auto& v : variants) v->SetActive(false);
  return poor;
}

// Each slot holds both a money and a poor pick-up at the same spot, and neither is switched off
// here. Poor fills the item's own poorObjects list directly.
Item& Slot(Transform& parent, Vec3 position) {
  GameObject& slot = CreateObject("Slot", &parent);
  slot.transform().localPosition(position);
  auto& item = slot.Add<Item>();
  item.RichObj = Money(slot.transform());
  item.PoorObj = Poor(slot.transform(), item.poorObjects);
  return item;
}

// A patch root with its slab and rails; slots go in with AddSlots.
GroundPatch& PatchBase(GameObject& root, const TrackLook& look) {
  Slab("Slab", &root.transform(), 0, 2 * kTrackHalfWidth, 0, kPatchLength, look.track);
  Rails(&root.transform(), 0, kPatchLength, look.rail);
  // A stripe at each patch's start so the speed of walking reads.
  Shape("Stripe", PrimitiveType::Box, &root.transform(), {0, 0.005f, 0.3f}, {2 * kTrackHalfWidth, 0.01f, 0.25f},
        Color::Lerp(look.track, Color::Hex(0x8f86b3), 0.35f))
      .Get<MeshRenderer>()
      ->ground = true;
  return root.Add<GroundPatch>();
}

// The parent is separate from the patch so that slots can hang under a lane and still be listed in
// the patch's allItems. Repeated calls add to that list.
void AddSlots(GroundPatch& patch, Transform& parent, const std::vector<Vec3>& positions) {
  for (Vec3 p : positions) patch.allItems.push_back(Slot(parent, p));
}

// Junk that is always there: not a slot, so no draw makes it money. Taking
// it costs what a poor pick-up costs; its shape is one of the poor ones.
GameObject& Hazard(Transform& parent, Vec3 at, int shape = 0) {
  GameObject& holder = CreateObject("Hazard", &parent);
  holder.transform().localPosition(at);
  std::vector<Ref<GameObject>> shapes;
  GameObject& poor = Poor(holder.transform(), shapes);
  shapes[static_cast<size_t>(shape) % shapes.size()]->SetActive(true);
  poor.transform().localScale({1.2f, 1.2f, 1.2f});
  return holder;
}

// An object that swings between `from` and `to` (MoverItem), at `speed`
// radians of its swing per second.
GameObject& Mover(Transform& parent, const char* name, Vec3 from, Vec3 to, float speed) {
  GameObject& swing = CreateObject(name, &parent);
  auto& mover = swing.Add<MoverItem>();
  mover.Pos1 = from;
  mover.Pos2 = to;
  mover.speed = speed;
  swing.transform().localPosition(Vec3::Lerp(from, to, 0.5f));
  return swing;
}

// Junk swinging between two points.
void SwingingHazard(Transform& parent, Vec3 from, Vec3 to, float speed, int shape = 0) {
  GameObject& swing = Mover(parent, "Swinger", from, to, speed);
  Hazard(swing.transform(), {0, 0, 0}, shape).transform().localScale({1.1f, 1.1f, 1.1f});
}

Prefab Grid(const TrackLook& look) {
  return {"Patch_Grid", [look](GameObject& root) {
            auto& patch = PatchBase(root, look);
            std::vector<Vec3> at;
            for (float z : {1.5f, 5.0f, 8.5f})
              for (float x : {-2.7f, -0.9f, 0.9f, 2.7f}) at.push_back({x, 0, z});
            AddSlots(patch, root.transform(), at);
            // Junk between the first rows, where the middle would be clear.
            Hazard(root.transform(), {0, 0, 3.25f}, 3);
          }};
}

Prefab Zigzag(const TrackLook& look) {
  return {"Patch_Zigzag", [look](GameObject& root) {
            auto& patch = PatchBase(root, look);
            AddSlots(patch, root.transform(),
                     {{-2.6f, 0, 1.2f},
                      {0, 0, 2.4f},
                      {2.6f, 0, 3.6f},
                      {-2.6f, 0, 6},
                      {0, 0, 7.2f},
                      {2.6f, 0, 8.4f},
                      {-2.6f, 0, 10.6f}});
            // Every other turn of the zigzag crosses junk in the middle.
            for (float z : {4.8f, 9.6f}) Hazard(root.transform(), {0, 0, z}, 1);
          }};
}

Prefab Rows(const TrackLook& look) {
  return {"Patch_Rows", [look](GameObject& root) {
            auto& patch = PatchBase(root, look);
            std::vector<Vec3> at;
            for (float z : {2.0f, 5.5f, 9.0f})
              for (float x : {-2.7f, -0.9f, 0.9f, 2.7f}) at.push_back({x, 0, z});
            AddSlots(patch, root.transform(), at);
            // Junk between the last rows, where the middle would be clear.
            Hazard(root.transform(), {0, 0, 7.25f}, 1);
          }};
}

// Two lanes with a gap between them; on the harder levels one may vanish,
// and its pick-ups with it. The narrow pair has junk lying in its gap.
Prefab TwoLanes(const TrackLook& look, const char* name, float laneX, float laneWidth, bool junkInGap) {
  return {name, [look, laneX, laneWidth, junkInGap](GameObject& root) {
            auto& patch = root.Add<GroundPatch>();
            Rails(&root.transform(), 0, kPatchLength, look.rail);
            auto& ground = root.Add<Ground>();
            for (float side : {-1.0f, 1.0f}) {
              GameObject& lane = CreateObject(side < 0 ? "LeftLane" : "RightLane", &root.transform());
              Slab("Slab", &lane.transform(), side * laneX, laneWidth, 0, kPatchLength, look.lane);
              std::vector<Vec3> at;
              for (float z : {1.5f, 4.2f, 6.9f, 9.6f}) at.push_back({side * laneX, 0, z});
              AddSlots(patch, lane.transform(), at);
              (side < 0 ? ground.LeftPath : ground.RightPatch) = lane;
            }
            if (junkInGap)
              for (float z : {2.8f, 8.2f}) Hazard(root.transform(), {0, 0, z}, 2);
          }};
}

// A poor pick-up swinging across the track, with slots at the sides.
Prefab Swinger(const TrackLook& look) {
  return {"Patch_Swinger", [look](GameObject& root) {
            auto& patch = PatchBase(root, look);
            AddSlots(patch, root.transform(),
                     {{-2.6f, 0, 1.5f}, {2.6f, 0, 1.5f}, {0, 0, 3}, {-2.6f, 0, 9.5f}, {2.6f, 0, 9.5f}, {0, 0, 8.2f}});
            SwingingHazard(root.transform(), {-3.2f, 0, 5.8f}, {3.2f, 0, 5.8f}, 2.2f);
            Hazard(root.transform(), {0, 0, 10.3f}, 2);
          }};
}

// Pick-ups in columns along the track with clear ground between and beside
// them: a player can weave past what they do not want, and a careless one in
// the middle touches little.
Prefab Columns(const TrackLook& look, const char* name, std::vector<float> xs, std::vector<float> zs) {
  return {name, [look, xs, zs](GameObject& root) {
            auto& patch = PatchBase(root, look);
            std::vector<Vec3> at;
            for (float z : zs)
              for (float x : xs) at.push_back({x, 0, z});
            AddSlots(patch, root.transform(), at);
          }};
}

// Junk posts down the middle, pick-ups in columns either side: the first
// patch that asks a player to leave the centre.
Prefab Spine(const TrackLook& look) {
  return {"Patch_Spine", [look](GameObject& root) {
            auto& patch = PatchBase(root, look);
            for (float z : {2.6f, 5.6f, 8.6f}) Hazard(root.transform(), {0, 0, z}, 0);
            std::vector<Vec3> at;
            for (float z : {1.4f, 4.1f, 7.1f, 9.8f})
              for (float x : {-2.4f, 2.4f}) at.push_back({x, 0, z});
            AddSlots(patch, root.transform(), at);
          }};
}

// Junk that runs up and down the middle of the patch.
Prefab Pendulum(const TrackLook& look) {
  return {"Patch_Pendulum", [look](GameObject& root) {
            auto& patch = PatchBase(root, look);
            SwingingHazard(root.transform(), {0, 0, 1.2f}, {0, 0, 9.8f}, 1.5f, 1);
            AddSlots(patch, root.transform(),
                     {{-2.2f, 0, 2}, {2.2f, 0, 2}, {-3.1f, 0, 5}, {3.1f, 0, 5}, {-2.2f, 0, 8}, {2.2f, 0, 8}});
          }};
}

// Pick-ups that slide across the track, each at its own pace.
Prefab Sliders(const TrackLook& look) {
  return {"Patch_Sliders", [look](GameObject& root) {
            auto& patch = PatchBase(root, look);
            const float speeds[] = {1.3f, 1.9f, 1.6f};
            const float zs[] = {2.2f, 5.5f, 8.8f};
            for (int i = 0; i < 3; ++i) {
              const float dir = i % 2 ? -1.0f : 1.0f;
              GameObject& slide =
                  Mover(root.transform(), "Slider", {-2.9f * dir, 0, zs[i]}, {2.9f * dir, 0, zs[i]}, speeds[i]);
              AddSlots(patch, slide.transform(), {{0, 0, 0}});
            }
            AddSlots(patch, root.transform(), {{-3.2f, 0, 3.9f}, {3.2f, 0, 7.2f}});
            Hazard(root.transform(), {0, 0, 3.9f}, 0);
          }};
}

// The track narrows: junk lines both shoulders closer and closer to the
// middle, then lets go.
Prefab Funnel(const TrackLook& look) {
  return {
      "Patch_Funnel", [look](GameObject& root) {
        auto& patch = PatchBase(root, look);
        const float xs[] = {3.3f, 2.6f, 1.9f, 2.6f};
        const float zs[] = {1.4f, 3.6f, 5.8f, 8.0f};
        for (int i = 0; i < 4; ++i)
          for (float side : {-1.0f, 1.0f}) Hazard(root.transform(), {side * xs[i], 0, zs[i]}, i % 2 ? 3 : 0);
        AddSlots(patch, root.transform(), {{0, 0, 2.5f}, {0, 0, 4.7f}, {0, 0, 6.9f}, {-2.4f, 0, 10}, {2.4f, 0, 10}});
      }};
}

// Junk posts left and right in turn; the pick-ups sit on the other side.
Prefab Slalom(const TrackLook& look) {
  return {"Patch_Slalom", [look](GameObject& root) {
            auto& patch = PatchBase(root, look);
            const float zs[] = {2.0f, 5.2f, 8.4f};
            for (int i = 0; i < 3; ++i) {
              const float side = i % 2 ? 1.0f : -1.0f;
              Hazard(root.transform(), {side * 1.3f, 0, zs[i]}, i);
              Hazard(root.transform(), {side * 3.2f, 0, zs[i]}, i + 1);
              AddSlots(patch, root.transform(), {{-side * 1.9f, 0, zs[i]}, {-side * 0.2f, 0, zs[i] + 1.4f}});
            }
          }};
}

// Two swingers across the track, out of step with each other.
Prefab TwinSwingers(const TrackLook& look) {
  return {"Patch_TwinSwingers", [look](GameObject& root) {
            auto& patch = PatchBase(root, look);
            SwingingHazard(root.transform(), {-3.2f, 0, 3.6f}, {3.2f, 0, 3.6f}, 1.7f, 0);
            SwingingHazard(root.transform(), {3.2f, 0, 7.6f}, {-3.2f, 0, 7.6f}, 2.6f, 3);
            AddSlots(patch, root.transform(),
                     {{-2.6f, 0, 1.5f},
                      {2.6f, 0, 1.5f},
                      {0, 0, 5.6f},
                      {-2.8f, 0, 5.6f},
                      {2.8f, 0, 5.6f},
                      {-2.6f, 0, 9.8f},
                      {2.6f, 0, 9.8f}});
          }};
}

// A wall of junk from the left, then one from the right: the way through
// bends round both.
Prefab Chicane(const TrackLook& look) {
  return {"Patch_Chicane", [look](GameObject& root) {
            auto& patch = PatchBase(root, look);
            for (float x : {-3.2f, -2.0f, -0.8f}) Hazard(root.transform(), {x, 0, 3}, 1);
            for (float x : {0.8f, 2.0f, 3.2f}) Hazard(root.transform(), {x, 0, 7.6f}, 2);
            AddSlots(patch, root.transform(),
                     {{2.3f, 0, 3}, {3.3f, 0, 3}, {-2.3f, 0, 7.6f}, {-3.3f, 0, 7.6f}, {0, 0, 5.3f}, {0, 0, 10}});
          }};
}

// Pick-ups in a diamond round a junk heart.
Prefab Diamond(const TrackLook& look) {
  return {"Patch_Diamond", [look](GameObject& root) {
            auto& patch = PatchBase(root, look);
            Hazard(root.transform(), {0, 0, 5.5f}, 3);
            AddSlots(patch, root.transform(),
                     {{0, 0, 1.5f},
                      {-1.7f, 0, 3.5f},
                      {1.7f, 0, 3.5f},
                      {-3.1f, 0, 5.5f},
                      {3.1f, 0, 5.5f},
                      {-1.7f, 0, 7.5f},
                      {1.7f, 0, 7.5f},
                      {0, 0, 9.5f}});
          }};
}

// Two junk pieces sweeping corner to corner across each other's path.
Prefab Crossfire(const TrackLook& look) {
  return {"Patch_Crossfire", [look](GameObject& root) {
            auto& patch = PatchBase(root, look);
            SwingingHazard(root.transform(), {-3.2f, 0, 2}, {3.2f, 0, 9}, 1.4f, 1);
            SwingingHazard(root.transform(), {3.2f, 0, 2}, {-3.2f, 0, 9}, 2.0f, 2);
            AddSlots(patch, root.transform(), {{0, 0, 1}, {-2.9f, 0, 5.5f}, {2.9f, 0, 5.5f}, {0, 0, 10.2f}});
          }};
}

// Everything at once: fixed junk across the track, a slow swinger behind it.
Prefab Gauntlet(const TrackLook& look) {
  return {"Patch_Gauntlet", [look](GameObject& root) {
            auto& patch = PatchBase(root, look);
            Hazard(root.transform(), {0, 0, 2}, 0);
            Hazard(root.transform(), {-2.6f, 0, 4.6f}, 1);
            Hazard(root.transform(), {2.6f, 0, 4.6f}, 1);
            Hazard(root.transform(), {0, 0, 8.6f}, 3);
            SwingingHazard(root.transform(), {-3.2f, 0, 6.6f}, {3.2f, 0, 6.6f}, 1.2f, 2);
            AddSlots(patch, root.transform(),
                     {{-1.5f, 0, 2},
                      {1.5f, 0, 2},
                      {-3.3f, 0, 3.2f},
                      {3.3f, 0, 3.2f},
                      {0, 0, 4.6f},
                      {-1.5f, 0, 8.6f},
                      {1.5f, 0, 8.6f}});
          }};
}

}  // namespace

std::vector<Prefab> PatchTemplates(const TrackLook& look) {
  // In the order the levels meet them (LevelPlan's TemplateFirstLevels):
  // the first ones leave the middle of the track clear, the later ones put
  // junk in the way, move it, or take ground away.
  return {TwoLanes(look, "Patch_TwoLanes", 2.15f, 3.7f, false),
          Columns(look, "Patch_Columns", {-2.15f, 2.15f}, {1.2f, 3.4f, 5.6f, 7.8f, 10.0f}),
          Columns(look, "Patch_Sides", {-2.7f, 2.7f}, {1.5f, 4.2f, 6.9f, 9.6f}),
          Spine(look),
          Columns(look, "Patch_Edges", {-3.1f, 3.1f}, {1.5f, 4.2f, 6.9f, 9.6f}),
          Zigzag(look),
          Grid(look),
          Pendulum(look),
          Rows(look),
          Swinger(look),
          Sliders(look),
          Funnel(look),
          TwoLanes(look, "Patch_NarrowLanes", 2.6f, 2.3f, true),
          Slalom(look),
          TwinSwingers(look),
          Chicane(look),
          Diamond(look),
          Crossfire(look),
          Gauntlet(look)};
}

Prefab FinishPatchTemplate(const TrackLook& look) {
  return {
      "FinishPatch", [look](GameObject& root) {
        Transform& t = root.transform();
        // A checkered floor.
        for (int row = 0; row < 4; ++row)
          for (int col = 0; col < 8; ++col) {
            Color c = (row + col) % 2 ? Color::Hex(0x222222) : Color::white();
            GameObject& tile = Shape("Tile", PrimitiveType::Box, &t, {-3.5f + col, -0.2f, 0.5f + row}, {1, 0.4f, 1}, c);
            tile.Get<MeshRenderer>()->ground = true;
          }
        Slab("Podium", &t, 0, 2 * kTrackHalfWidth, 4, kPatchLength - 4, Color::Hex(0xffe7a3));
        Rails(&t, 0, kPatchLength, look.rail);
        // The arch.
        for (float side : {-1.0f, 1.0f})
          Shape("Pillar", PrimitiveType::Box, &t, {side * 4.3f, 2.2f, 2}, {0.5f, 4.4f, 0.5f}, kGold);
        Shape("Beam", PrimitiveType::Box, &t, {0, 4.6f, 2}, {9.2f, 0.7f, 0.5f}, kGold);
        GameObject& label = CreateObject("Label", &t);
        label.transform().localPosition({0, 4.6f, 1.2f});
        auto& text = label.Add<Text3D>();
        text.text = "FINISH";
        text.lineHeight = 0.6f;
        text.bold = true;
        text.color = Color::Hex(0x7a1020);
        // The line the character wins at.
        GameObject& line = CreateObject("FinishLine", &t);
        line.tag("Finish");
        line.transform().localPosition({0, 0, 2});
        auto& box = line.Add<BoxCollider>();
        box.isTrigger = true;
        box.size = {2 * kTrackHalfWidth, 3, 0.6f};
        box.center = {0, 1.5f, 0};

        auto& finish = root.Add<FinalPatch>();
        Color confetti[] = {Color::Hex(0xffd23f), Color::Hex(0xff5fd0), Color::Hex(0x3b82f6), Color::Hex(0x22c55e)};
        for (int i = 0; i < 4; ++i) {
          GameObject& fx = CreateObject("WinConfetti", &t);
          fx.transform().localPosition({i % 2 ? 3.5f : -3.5f, 4.8f, 2});
          auto& ps = fx.Add<ParticleSystem>();
          ps.duration = 1.2f;
          ps.firstBurstCount(60);
          ps.rateOverTime = 30;
          ps.startColor = confetti[i];
          ps.startSpeed = 6;
          ps.startLifetime = 2.2f;
          ps.startSize = 0.22f;
          ps.gravityModifier = 0.6f;
          finish.winParticles.push_back(ps);
        }
      }};
}

}  // namespace content
