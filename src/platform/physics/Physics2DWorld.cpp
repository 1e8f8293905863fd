// Physics2DWorld: see Physics2DWorld.h.
#include "platform/physics/Physics2DWorld.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/PhysicsSystem.h"

namespace platform {
namespace {

// Keeps a Box2D simulation and the scene's transforms in agreement. Each step first pushes scene
// changes into bodies, then fixtures, then masses, runs the solver, and copies the resulting poses
// back. The pose last written is remembered per object, so a later difference means something else
// moved it. Contacts that begin during the solver run are queued, and Dispatch later turns them
// into hook calls, so it must run after Step and before the next one, which empties the queue.
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }
Vec2 FromB2(b2Vec2 v) { return {v.x, v.y}; }

/// The rotation about z of a transform, in degrees (2D objects turn only about z).
float AngleOf(const Transform& t) {
  Quat q = t.rotation();
  return 2.0f * std::atan2(q.z, q.w) * kRad2Deg;
}

b2BodyType ToB2(RigidbodyType2D type) {
  switch (type) {
    case RigidbodyType2D::Kinematic:
      return b2_kinematicBody;
    case RigidbodyType2D::Static:
      return b2_staticBody;
    default:
      return b2_dynamicBody;
  }
}

Vec2 Rotate(Vec2 v, float degrees) {
  float c = std::cos(degrees * kDeg2Rad), s = std::sin(degrees * kDeg2Rad);
  return {c * v.x - s * v.y, s * v.x + c * v.y};
}

// Compares against the last synced pose with small tolerances, so rounding does not count as a
// move. A change in z alone is ignored, as the simulation has no depth.
bool Moved(const Transform& t, Vec3 written, float writtenAngle) {
  Vec3 p = t.position();
  return std::abs(p.x - written.x) > 1e-5f || std::abs(p.y - written.y) > 1e-5f ||
         std::abs(AngleOf(t) - writtenAngle) > 1e-3f;
}

// The nearest Rigidbody2D decides even when inactive: the search then ends with nullptr instead of
// trying higher ancestors, and SyncCollider gives the collider a static body of its own.
Rigidbody2D* ActiveBodyOf(const Collider2D& c) {
  for (const Transform* t = &c.transform(); t; t = t->parent())
    if (auto* rb = t->gameObject().Get<Rigidbody2D>()) return rb->isActiveAndEnabled() ? rb : nullptr;
  return nullptr;
}

}  // namespace

Physics2DWorld::Physics2DWorld(PhysicsSystem& owner) : owner_(owner), world_(b2Vec2(0, -9.81f)) {
  world_.SetContactListener(this);
  world_.SetContactFilter(this);
}

// The b2World frees every body and fixture. Components are not touched here:
// the World frees its objects before its services, so they are gone already.
Physics2DWorld::~Physics2DWorld() = default;

Vec2 Physics2DWorld::gravity() const { return FromB2(world_.GetGravity()); }
void Physics2DWorld::gravity(Vec2 g) { world_.SetGravity(ToB2(g)); }

// Membership ------------------------------------------------------------------------

void Physics2DWorld::AddBody(Rigidbody2D& rb) {
  if (std::find(bodies_.begin(), bodies_.end(), &rb) == bodies_.end()) bodies_.push_back(&rb);
}

void Physics2DWorld::RemoveBody(Rigidbody2D& rb) {
  std::erase(bodies_, &rb);
  if (!rb.body_) return;
  // Saved before the body is destroyed, so that SyncBody can start a replacement with the same
  // motion if this component is activated again.
  rb.velocity_ = FromB2(rb.body_->GetLinearVelocity());
  rb.angularVelocity_ = rb.body_->GetAngularVelocity() * kRad2Deg;
  for (Collider2D* c : colliders_)
    if (c->attachedBody_ == rb.body_) {
      // Destroying a body also frees its fixtures. With the pointer cleared, the next SyncCollider
      // builds a new one for each collider still listed.
      c->fixture_ = nullptr;  // freed with the body
      c->attachedBody_ = nullptr;
    }
  world_.DestroyBody(rb.body_);
  rb.body_ = nullptr;
}

void Physics2DWorld::AddCollider(Collider2D& c) {
  if (std::find(colliders_.begin(), colliders_.end(), &c) == colliders_.end()) colliders_.push_back(&c);
}

void Physics2DWorld::RemoveCollider(Collider2D& c) {
  std::erase(colliders_, &c);
  DetachFixture(c);
}

void Physics2DWorld::DetachFixture(Collider2D& c) {
  if (!c.fixture_) return;
  // A static body made for one collider goes with its fixture. A shared body stays, but has lost a
  // fixture, so its mass must be worked out again.
  if (c.ownBody_) {
    world_.DestroyBody(c.attachedBody_);
  } else {
    c.attachedBody_->DestroyFixture(c.fixture_);
    if (auto* rb = reinterpret_cast<Rigidbody2D*>(c.attachedBody_->GetUserData().pointer)) rb->massDirty_ = true;
  }
  c.fixture_ = nullptr;
  c.attachedBody_ = nullptr;
  c.ownBody_ = false;
}

// Step ----------------------------------------------------------------------------------

void Physics2DWorld::Step(float seconds) {
  contacts_.clear();
  if (bodies_.empty() && colliders_.empty()) return;
  Sync();
  world_.Step(seconds, kVelocityIterations, kPositionIterations);
  WriteBack();
}

void Physics2DWorld::Sync() {
  // Order matters: SyncCollider attaches to the bodies made here, and the mass pass below needs
  // the final set of fixtures.
  for (Rigidbody2D* rb : bodies_) SyncBody(*rb);
  for (Collider2D* c : colliders_) SyncCollider(*c);
  for (Rigidbody2D* rb : bodies_) {
    if (!rb->massDirty_ || rb->bodyType != RigidbodyType2D::Dynamic) continue;
    rb->massDirty_ = false;
    rb->body_->ResetMassData();
    b2MassData md;
    rb->body_->GetMassData(&md);
    if (md.mass > 0 && rb->mass > 0) {
      float k = rb->mass / md.mass;
      // Box2D gives inertia about the body's origin, so the offset term is removed before scaling
      // and added back with the new mass. With mass 2, centre 1 m away and I = 5, the central
      // inertia is 3; for a wanted mass of 4, k = 2 makes it 6, and adding 4 gives 10.
      md.I = (md.I - md.mass * b2Dot(md.center, md.center)) * k;  // about the centre, then scaled
      md.mass = rb->mass;
      md.I += md.mass * b2Dot(md.center, md.center);
      rb->body_->SetMassData(&md);
    }
  }
}

void Physics2DWorld::SyncBody(Rigidbody2D& rb) {
  const Transform& t = rb.transform();
  if (!rb.body_) {
    b2BodyDef def;
    def.type = ToB2(rb.bodyType);
    Vec3 p = t.position();
    def.position = {p.x, p.y};
    def.angle = AngleOf(t) * kDeg2Rad;
    def.linearVelocity = ToB2(rb.velocity_);
    def.angularVelocity = rb.angularVelocity_ * kDeg2Rad;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&rb);
    rb.body_ = world_.CreateBody(&def);
    rb.writtenPosition_ = p;
    rb.writtenAngle_ = AngleOf(t);
    rb.massDirty_ = true;
  } else if (Moved(t, rb.writtenPosition_, rb.writtenAngle_)) {
    // Something else placed the object: the body follows (a teleport, velocity kept).
    Vec3 p = t.position();
    rb.body_->SetTransform({p.x, p.y}, AngleOf(t) * kDeg2Rad);
    // SetTransform does not wake a sleeping body, which would otherwise hang where it was put.
    rb.body_->SetAwake(true);
    rb.writtenPosition_ = p;
    rb.writtenAngle_ = AngleOf(t);
  }
  if (rb.body_->GetType() != ToB2(rb.bodyType)) {
    rb.body_->SetType(ToB2(rb.bodyType));
    // SetType recomputes mass from the fixtures' densities, so the component's own mass has to be
    // applied again.
    rb.massDirty_ = true;
  }
  rb.body_->SetGravityScale(rb.gravityScale);
  rb.body_->SetLinearDamping(rb.drag);
  rb.body_->SetFixedRotation(rb.freezeRotation);
}

void Physics2DWorld::SyncCollider(Collider2D& c) {
  Rigidbody2D* rb = ActiveBodyOf(c);
  b2Body* body = rb ? rb->body_ : nullptr;
  if (c.fixture_ && c.ownBody_ && !body && Moved(c.transform(), c.writtenPosition_, c.writtenAngle_)) {
    Vec3 p = c.transform().position();
    c.attachedBody_->SetTransform({p.x, p.y}, AngleOf(c.transform()) * kDeg2Rad);
    c.writtenPosition_ = p;
    c.writtenAngle_ = AngleOf(c.transform());
  }
  // Detaches when the owner changed: a collider on its own static body has gained an active
  // Rigidbody2D, or one on a shared body now belongs to another body or none.
  if (c.fixture_ && (c.ownBody_ ? body != nullptr : c.attachedBody_ != body)) DetachFixture(c);

  // The shape in the frame of the body it goes on.
  Shape2D world = c.WorldShape();
  Shape2D local = world;
  const Transform& frame = rb ? rb->transform() : c.transform();
  Vec3 origin = frame.position();
  float frameAngle = AngleOf(frame);
  // Undoes the body's pose, so a collider riding along keeps the same local shape. With the body
  // at (3, 0) turned 90 degrees and the centre at (3, 2), the offset (0, 2) becomes (2, 0).
  local.centre = Rotate(world.centre - Vec2{origin.x, origin.y}, -frameAngle);
  local.angle = world.angle - frameAngle;
  const float material[4] = {c.isTrigger ? 1.0f : 0.0f, c.friction, c.bounciness, c.density};
  // An unchanged fixture is kept, because replacing it would end its contacts and make them begin
  // again.
  if (c.fixture_ && local == c.builtShape_ && std::equal(material, material + 4, c.builtMaterial_)) return;
  DetachFixture(c);

  if (!body) {
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position = {origin.x, origin.y};
    def.angle = frameAngle * kDeg2Rad;
    body = world_.CreateBody(&def);
    c.ownBody_ = true;
    c.writtenPosition_ = origin;
    c.writtenAngle_ = frameAngle;
  }
  // Both shapes are declared out here because def.shape points at one until CreateFixture has
  // cloned it.
  b2CircleShape circle;
  b2PolygonShape box;
  b2FixtureDef def;
  if (local.kind == Shape2D::Kind::Circle) {
    circle.m_p = ToB2(local.centre);
    // Keeps a zero radius or scale from producing a degenerate shape; the box sides below get the
    // same minimum.
    circle.m_radius = std::max(local.radius, 1e-4f);
    def.shape = &circle;
  } else {
    box.SetAsBox(std::max(local.halfSize.x, 1e-4f), std::max(local.halfSize.y, 1e-4f), ToB2(local.centre),
                 local.angle * kDeg2Rad);
    def.shape = &box;
  }
  def.isSensor = c.isTrigger;
  def.friction = c.friction;
  def.restitution = c.bounciness;
  def.density = c.density;
  def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
  c.fixture_ = body->CreateFixture(&def);
  c.attachedBody_ = body;
  c.builtShape_ = local;
  std::copy(material, material + 4, c.builtMaterial_);
  if (rb) rb->massDirty_ = true;
}

void Physics2DWorld::WriteBack() {
  for (Rigidbody2D* rb : bodies_) {
    // Static bodies are not moved by the solver, so their transforms stay in charge.
    if (!rb->body_ || rb->body_->GetType() == b2_staticBody) continue;
    Transform& t = rb->transform();
    b2Vec2 p = rb->body_->GetPosition();
    float angle = rb->body_->GetAngle() * kRad2Deg;
    Vec3 now = t.position();
    Vec3 placed{p.x, p.y, now.z};
    t.position(placed);
    t.rotation(Quat::Euler(0, 0, angle));
    rb->writtenPosition_ = placed;
    // Read back from the transform, since the body's angle can count full turns, such as 725
    // degrees, which a quaternion cannot. Storing that value would make Moved report a teleport at
    // the next sync.
    rb->writtenAngle_ = AngleOf(t);
  }
}

// Contacts ----------------------------------------------------------------------------

bool Physics2DWorld::ShouldCollide(b2Fixture* a, b2Fixture* b) {
  auto* ca = reinterpret_cast<Collider2D*>(a->GetUserData().pointer);
  auto* cb = reinterpret_cast<Collider2D*>(b->GetUserData().pointer);
  // Layers can only veto a pair; one that passes still goes through Box2D's default filter.
  if (ca && cb && !owner_.LayersMeet(ca->gameObject().layer(), cb->gameObject().layer())) return false;
  return b2ContactFilter::ShouldCollide(a, b);
}

void Physics2DWorld::BeginContact(b2Contact* contact) {
  b2Fixture* fa = contact->GetFixtureA();
  b2Fixture* fb = contact->GetFixtureB();
  auto* a = reinterpret_cast<Collider2D*>(fa->GetUserData().pointer);
  auto* b = reinterpret_cast<Collider2D*>(fb->GetUserData().pointer);
  if (!a || !b) return;
  b2WorldManifold m;
  contact->GetWorldManifold(&m);
  // Sensor contacts have no manifold points, so the midpoint of the two body positions stands in:
  // (0, 0) and (4, 2) give (2, 1).
  b2Vec2 point = contact->GetManifold()->pointCount > 0
                     ? m.points[0]
                     : 0.5f * (fa->GetBody()->GetPosition() + fb->GetBody()->GetPosition());
  // Taken at the contact point, so spin counts too, and before the solver has answered this
  // contact.
  b2Vec2 rel =
      fb->GetBody()->GetLinearVelocityFromWorldPoint(point) - fa->GetBody()->GetLinearVelocityFromWorldPoint(point);
  contacts_.push_back({Ref<Collider2D>(a), Ref<Collider2D>(b), fa->IsSensor() || fb->IsSensor(), FromB2(point),
                       FromB2(m.normal), FromB2(rel)});
}

void Physics2DWorld::Dispatch() {
  if (contacts_.empty()) return;
  // The list is moved out first, so hooks cannot disturb the loop by changing contacts_.
  std::vector<Contact> list = std::move(contacts_);
  contacts_.clear();

  // Each side's receivers: its collider's object, then its body's object when that differs.
  auto receivers = [](Collider2D& c) {
    std::vector<GameObject*> out{&c.gameObject()};
    if (Rigidbody2D* rb = c.attachedRigidbody(); rb && &rb->gameObject() != &c.gameObject())
      out.push_back(&rb->gameObject());
    return out;
  };
  auto each = [](GameObject& target, auto&& call) {
    // Hooks may add or destroy components, so the loop walks a copy of references and checks each
    // before its call. It also stops calling once the target object is inactive.
    std::vector<Ref<Component>> snapshot;
    for (auto& c : target.components()) snapshot.emplace_back(c.get());
    for (auto& ref : snapshot)
      if (Component* c = ref.get(); c && target.activeInHierarchy()) call(*c);
  };

  for (const Contact& k : list) {
    Collider2D* a = k.a.get();
    Collider2D* b = k.b.get();
    if (!a || !b || !a->isActiveAndEnabled() || !b->isActiveAndEnabled()) continue;  // stale
    for (int side = 0; side < 2; ++side) {
      Collider2D& self = side == 0 ? *a : *b;
      Collider2D& other = side == 0 ? *b : *a;
      for (GameObject* target : receivers(self)) {
        if (k.trigger) {
          each(*target,
               [&](Component& c) { World::Get().Guarded(&c, "OnTriggerEntry2D", [&] { c.OnTriggerEntry2D(other); }); });
        } else {
          Collision2D collision;
          collision.collider = &other;
          collision.otherCollider = &self;
          collision.rigidbody = other.attachedRigidbody();
          collision.point = k.point;
          // Stored values run from a to b, so b's side gets them negated: a normal of (1, 0)
          // becomes (-1, 0).
          collision.normal = side == 0 ? k.normal : -k.normal;
          collision.relativeVelocity = side == 0 ? k.relativeVelocity : -k.relativeVelocity;
          each(*target,
               [&](Component& c) { World::Get().Guarded(&c, "OnCollision2D", [&] { c.OnCollision2D(collision); }); });
        }
      }
    }
  }
}

}  // namespace platform
