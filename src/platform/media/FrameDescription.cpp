// FrameDescription: turns the registered cameras, mesh and sprite renderers,
// particle systems and the UI painters' output into the plain description a
// renderer draws. Reads the registries of Renderables and DrawSources; no
// whole-world search. Main thread only.
#include "platform/media/FrameDescription.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/media/Camera.h"
#include "platform/media/MeshRenderer.h"
#include "platform/media/ParticleSystem.h"
#include "platform/media/Renderables.h"
#include "platform/media/SpriteRenderer.h"

namespace platform {

ViewVolume::ViewVolume(const CameraView& camera, int width, int height) {
  nearZ = std::max(camera.nearClip, 1e-3f);
  farZ = std::max(camera.farClip, nearZ + 1e-3f);
  tanHalf = std::tan(std::clamp(camera.fieldOfView, 1.0f, 179.0f) * 0.5f * kDeg2Rad);
  focal = (height * 0.5f) / tanHalf;
  halfW = width * 0.5f;
  halfH = height * 0.5f;
  tanHalfX = tanHalf * width / height;
  secX_ = std::sqrt(1 + tanHalfX * tanHalfX);
  secY_ = std::sqrt(1 + tanHalf * tanHalf);
}

bool ViewVolume::Outside(Vec3 c, float r) const {
  if (c.z + r < nearZ || c.z - r > farZ) return true;
  if (std::fabs(c.x) - c.z * tanHalfX > r * secX_) return true;
  if (std::fabs(c.y) - c.z * tanHalf > r * secY_) return true;
  return false;
}

void FrameDescription::Clear() {
  camera.reset();
  meshes.clear();
  sprites.clear();
  particles.clear();
  ui.Clear();
}

MeshDetail DetailFor(PrimitiveType type, Vec3 scale, float viewHeightThere) {
  if (type == PrimitiveType::Box || type == PrimitiveType::Plane || viewHeightThere <= 0) return MeshDetail::Full;
  // The radius of the round outline: about the y axis, or every way for a sphere.
  float radius = 0.5f * std::max(std::fabs(scale.x), std::fabs(scale.z));
  if (type == PrimitiveType::Sphere) radius = std::max(radius, 0.5f * std::fabs(scale.y));
  if (radius < kCoarseShare * viewHeightThere) return MeshDetail::Coarse;
  return radius < kMediumShare * viewHeightThere ? MeshDetail::Medium : MeshDetail::Full;
}

namespace {

/// World poses for one frame, each parent's worked out once: the shapes of a
/// coin stack, a giant or a stretch of track share theirs.
class FramePoses {
 public:
  Transform::Pose Of(const Transform& t) {
    const Transform* parent = t.parent();
    return parent ? t.PoseUnder(ParentPose(*parent)) : t.WorldPose();
  }

 private:
  Transform::Pose ParentPose(const Transform& parent) {
    if (auto it = known_.find(&parent); it != known_.end()) return it->second;
    const Transform::Pose pose = Of(parent);
    known_.emplace(&parent, pose);
    return pose;
  }
  std::unordered_map<const Transform*, Transform::Pose> known_;
};

}  // namespace

void DescribeFrame(World& world, FrameDescription& out) {
  out.Clear();
  // The painters first: they may create or wake what the 3D pass then shows.
  if (auto* sources = world.FindService<DrawSources>()) sources->paint.Invoke(out.ui);
  if (Camera* camera = Camera::main()) {
    Transform& t = camera->transform();
    out.camera = CameraView{t.position(),          t.rotation(),         camera->fieldOfView,
                            camera->nearClipPlane, camera->farClipPlane, camera->backgroundColor};
  }
  Renderables* r = Renderables::Find();
  if (!r || !out.camera) return;

  const CameraView& view = *out.camera;
  const Vec3 ahead = view.rotation * Vec3{0, 0, 1};
  // Metres of view height at 1 m ahead; the same share of the view at every window size.
  const float viewHeight = 2 * std::tan(std::clamp(view.fieldOfView, 1.0f, 179.0f) * 0.5f * kDeg2Rad);
  FramePoses poses;
  for (MeshRenderer* mr : r->meshes.InCreationOrder()) {
    MeshDraw d;
    const Transform::Pose pose = poses.Of(mr->transform());
    d.position = pose.position;
    d.rotation = pose.rotation;
    d.scale = pose.scale;
    d.mesh = &Mesh::Primitive(
        mr->primitive, DetailFor(mr->primitive, d.scale, Vec3::Dot(d.position - view.position, ahead) * viewHeight));
    d.color = mr->material.color;
    // Planes that face up are ground without being marked.
    d.ground = mr->ground || (mr->primitive == PrimitiveType::Plane && (d.rotation * Vec3{0, 1, 0}).y > 0.7f);
    out.meshes.push_back(d);
  }
  for (SpriteRenderer* sr : r->sprites.InCreationOrder()) {
    const Transform::Pose pose = poses.Of(sr->transform());
    out.sprites.push_back({sr->sprite.get(), pose.position, pose.rotation, pose.scale, sr->size, sr->color});
  }
  for (ParticleSystem* ps : r->particles.InCreationOrder()) {
    for (const Particle& p : ps->particles()) {
      float life = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
      float size = p.size * (ps->fadeOut ? Lerp(1.0f, ps->endSizeFactor, life) : 1.0f);
      Color c = p.color;
      c.a = p.color.a * (ps->fadeOut ? 1 - life : 1.0f);
      out.particles.push_back({p.position, size, c});
    }
  }
}

}  // namespace platform
