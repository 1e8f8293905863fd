// TrackPieces: builders of the track templates (patches, pick-ups, ground,
// movers, finish) that GroundManager copies. Main thread, inside a scene build.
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

// Half of a rail's 0.3 width is added to the track's half width, so its inner face meets the
// track's edge without covering any of it. Like Slab, it takes the near edge and the length.
void Rails(Transform* parent, float z0, float length) {
  for (float side : {-1.0f, 1.0f})
    Shape("Rail", PrimitiveType::Box, parent, {side * (kTrackHalfWidth + 0.15f), 0.1f, z0 + length / 2},
          {0.3f, 0.3f, length}, kRail);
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
GroundPatch& PatchBase(GameObject& root) {
  Slab("Slab", &root.transform(), 0, 2 * kTrackHalfWidth, 0, kPatchLength, kTrack);
  Rails(&root.transform(), 0, kPatchLength);
  // A stripe at each patch's start so the speed of walking reads.
  Shape("Stripe", PrimitiveType::Box, &root.transform(), {0, 0.005f, 0.3f}, {2 * kTrackHalfWidth, 0.01f, 0.25f},
        Color::Hex(0xd9d3ea))
      .Get<MeshRenderer>()
      ->ground = true;
  return root.Add<GroundPatch>();
}

// The parent is separate from the patch so that slots can hang under a lane and still be listed in
// the patch's allItems. Repeated calls add to that list.
void AddSlots(GroundPatch& patch, Transform& parent, const std::vector<Vec3>& positions) {
  for (Vec3 p : positions) patch.allItems.push_back(Slot(parent, p));
}

// Three rows of four, 1.8 apart across; with triggers 1.1 wide, 0.7 stays free between neighbours.
Prefab Grid() {
  return {"Patch_Grid", [](GameObject& root) {
            auto& patch = PatchBase(root);
            std::vector<Vec3> at;
            for (float z : {1.5f, 5.0f, 8.5f})
              for (float x : {-2.7f, -0.9f, 0.9f, 2.7f}) at.push_back({x, 0, z});
            AddSlots(patch, root.transform(), at);
          }};
}

// A single line of nine slots weaving from side to side through the middle, 1.2 forward at each
// step except the last, which is 1.0.
Prefab Zigzag() {
  return {"Patch_Zigzag", [](GameObject& root) {
            auto& patch = PatchBase(root);
            AddSlots(patch, root.transform(),
                     {{-2.6f, 0, 1.2f},
                      {0, 0, 2.4f},
                      {2.6f, 0, 3.6f},
                      {0, 0, 4.8f},
                      {-2.6f, 0, 6},
                      {0, 0, 7.2f},
                      {2.6f, 0, 8.4f},
                      {0, 0, 9.6f},
                      {-2.6f, 0, 10.6f}});
          }};
}

// The same four columns and row spacing as Grid, but starting 0.5 further in.
Prefab Rows() {
  return {"Patch_Rows", [](GameObject& root) {
            auto& patch = PatchBase(root);
            std::vector<Vec3> at;
            for (float z : {2.0f, 5.5f, 9.0f})
              for (float x : {-2.7f, -0.9f, 0.9f, 2.7f}) at.push_back({x, 0, z});
            AddSlots(patch, root.transform(), at);
          }};
}

// Two lanes with a gap between them; on the harder levels one may vanish,
// and its pick-ups with it.
Prefab TwoLanes() {
  return {"Patch_TwoLanes", [](GameObject& root) {
            // PatchBase is not used here: its full-width slab would fill the gap and remain as
            // floor under a vanished lane.
            auto& patch = root.Add<GroundPatch>();
            Rails(&root.transform(), 0, kPatchLength);
            auto& ground = root.Add<Ground>();
            for (float side : {-1.0f, 1.0f}) {
              GameObject& lane = CreateObject(side < 0 ? "LeftLane" : "RightLane", &root.transform());
              // A lane 3.7 wide centred at 2.15 runs from 0.3 to 4.0, so the two leave a gap of
              // 0.6 down the middle.
              Slab("Slab", &lane.transform(), side * 2.15f, 3.7f, 0, kPatchLength, Color::Hex(0xe4f0ff));
              std::vector<Vec3> at;
              for (float z : {1.5f, 4.2f, 6.9f, 9.6f}) at.push_back({side * 2.15f, 0, z});
              // Slots are children of the lane, so switching the lane off hides them too, though
              // they stay in the patch's list.
              AddSlots(patch, lane.transform(), at);
              (side < 0 ? ground.LeftPath : ground.RightPatch) = lane;
            }
          }};
}

// A poor pick-up swinging across the track, with slots at the sides.
Prefab Swinger() {
  return {"Patch_Swinger", [](GameObject& root) {
            auto& patch = PatchBase(root);
            AddSlots(patch, root.transform(),
                     {{-2.6f, 0, 1.5f}, {2.6f, 0, 1.5f}, {0, 0, 3}, {-2.6f, 0, 9.5f}, {2.6f, 0, 9.5f}, {0, 0, 8.2f}});
            GameObject& swing = CreateObject("Swinger", &root.transform());
            auto& mover = swing.Add<MoverItem>();
            mover.Pos1 = {-3.2f, 0, 5.8f};
            mover.Pos2 = {3.2f, 0, 5.8f};
            mover.speed = 2.2f;
            // Starts the object at one end of its path, in the patch's local axes, as both ends
            // are given.
            swing.transform().localPosition(mover.Pos1);
            std::vector<Ref<GameObject>> shapes;
            GameObject& poor = Poor(swing.transform(), shapes);
            // No Item stands over this pick-up to choose a shape, so the first one, the bag, is
            // switched on by hand.
            shapes[0]->SetActive(true);
            // Scaling the Poor node enlarges its trigger along with the shapes: 1.1 wide becomes
            // 1.43.
            poor.transform().localScale({1.3f, 1.3f, 1.3f});
          }};
}

// Pick-ups in columns along the track with clear ground between and beside
// them: a player can weave past what they do not want, and a careless one in
// the middle touches little.
Prefab Columns(const char* name, std::vector<float> xs, std::vector<float> zs) {
  // The lists are captured by value because the builder can run after this call has returned.
  // Columns at 3.1 either side, with triggers reaching 0.55 from their middle, leave 5.1 clear
  // between them; at 2.15 only 3.2 is left.
  return {name, [xs, zs](GameObject& root) {
            auto& patch = PatchBase(root);
            std::vector<Vec3> at;
            for (float z : zs)
              for (float x : xs) at.push_back({x, 0, z});
            AddSlots(patch, root.transform(), at);
          }};
}

}  // namespace

std::vector<Prefab> PatchTemplates() {
  // Easiest first: the first levels draw from the first few, and each few
  // levels add the next (GroundManager::patchesAtStart, changePatchAfterLevel).
  std::vector<Prefab> all{TwoLanes(),
                          Columns("Patch_Columns", {-2.15f, 2.15f}, {1.2f, 3.4f, 5.6f, 7.8f, 10.0f}),
                          Columns("Patch_Sides", {-2.7f, 2.7f}, {1.5f, 4.2f, 6.9f, 9.6f}),
                          Columns("Patch_Edges", {-3.1f, 3.1f}, {1.5f, 4.2f, 6.9f, 9.6f}),
                          Zigzag(),
                          Grid(),
                          Rows(),
                          Swinger()};
  return all;
}

Prefab FinishPatchTemplate() {
  return {
      "FinishPatch", [](GameObject& root) {
        Transform& t = root.transform();
        // A checkered floor.
        for (int row = 0; row < 4; ++row)
          for (int col = 0; col < 8; ++col) {
            Color c = (row + col) % 2 ? Color::Hex(0x222222) : Color::white();
            // Eight tiles of one metre cover x from -4 to 4, and four rows cover z from 0 to 4,
            // where the podium begins. The tops are level with a Slab's, so there is no step
            // between them.
            GameObject& tile = Shape("Tile", PrimitiveType::Box, &t, {-3.5f + col, -0.2f, 0.5f + row}, {1, 0.4f, 1}, c);
            tile.Get<MeshRenderer>()->ground = true;
          }
        Slab("Podium", &t, 0, 2 * kTrackHalfWidth, 4, kPatchLength - 4, Color::Hex(0xffe7a3));
        Rails(&t, 0, kPatchLength);
        // The arch.
        for (float side : {-1.0f, 1.0f})
          Shape("Pillar", PrimitiveType::Box, &t, {side * 4.3f, 2.2f, 2}, {0.5f, 4.4f, 0.5f}, kGold);
        // The beam's underside is at 4.25 and the pillars reach 4.4, so they run into it and no
        // gap shows.
        Shape("Beam", PrimitiveType::Box, &t, {0, 4.6f, 2}, {9.2f, 0.7f, 0.5f}, kGold);
        GameObject& label = CreateObject("Label", &t);
        // The beam's near face is at z = 1.75, so the text hangs in front of it, on the side the
        // character comes from.
        label.transform().localPosition({0, 4.6f, 1.2f});
        auto& text = label.Add<Text3D>();
        text.text = "FINISH";
        text.lineHeight = 0.6f;
        text.bold = true;
        text.color = Color::Hex(0x7a1020);
        // The line the character wins at.
        GameObject& line = CreateObject("FinishLine", &t);
        line.tag("Finish");
        // The trigger is centred under the arch and spans z from 1.7 to 2.3; moving the arch means
        // moving this as well.
        line.transform().localPosition({0, 0, 2});
        auto& box = line.Add<BoxCollider>();
        box.isTrigger = true;
        box.size = {2 * kTrackHalfWidth, 3, 0.6f};
        box.center = {0, 1.5f, 0};

        auto& finish = root.Add<FinalPatch>();
        Color confetti[] = {Color::Hex(0xffd23f), Color::Hex(0xff5fd0), Color::Hex(0x3b82f6), Color::Hex(0x22c55e)};
        for (int i = 0; i < 4; ++i) {
          GameObject& fx = CreateObject("WinConfetti", &t);
          // Even emitters go to the left and odd ones to the right, so each side throws two of the
          // four colours.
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
