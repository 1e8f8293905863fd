// FrameDescription: one drawn frame as plain data, the seam between the game
// and a renderer. DescribeFrame fills it from the registries (Renderables)
// and the UI painters (DrawSources); a renderer draws it without reading the
// world or knowing any component. Transforms are world space. Pointers to
// meshes and sprites stay valid until the world next changes, so a frame is
// described and drawn in one go. Main thread only.
#pragma once

#include <optional>
#include <vector>

#include "platform/core/Math.h"
#include "platform/media/DrawList.h"
#include "platform/media/Mesh.h"
#include "platform/media/Texture.h"

namespace platform {

class World;

/// A perspective view from `position` looking along `rotation`'s +z.
struct CameraView {
  Vec3 position;
  Quat rotation;
  float fieldOfView = 60;  ///< vertical, degrees
  float nearClip = 0.3f;   ///< metres
  float farClip = 1000;    ///< metres
  Color background;
};

/// What every renderer derives from a camera for a picture of `width` ×
/// `height` pixels: the clip distances (metres), the perspective's slopes and
/// pixel scale, and which spheres lie wholly outside the view.
struct ViewVolume {
  ViewVolume(const CameraView& camera, int width, int height);
  float nearZ, farZ;
  float tanHalf, tanHalfX;  ///< half the view's height and width at 1 m ahead
  float focal;              ///< pixels per metre at 1 m ahead
  float halfW, halfH;       ///< the picture's centre, pixels
  /// True when the sphere at `c` (camera space: x right, y up, z ahead) with
  /// radius `r` lies wholly beside, before or beyond the view.
  bool Outside(Vec3 c, float r) const;

 private:
  float secX_, secY_;  // how far a sphere's radius reaches across a side plane
};

/// A flat-coloured mesh, lit by the renderer's light.
struct MeshDraw {
  const Mesh* mesh = nullptr;
  Vec3 position;
  Quat rotation;
  Vec3 scale{1, 1, 1};
  Color color;  ///< alpha below 1: see-through
  /// The ground layer is painted before everything else, lowest piece first.
  bool ground = false;
};

/// A sprite as an unlit two-sided picture in the local x-y plane.
struct SpriteDraw {
  const Sprite* sprite = nullptr;  ///< none: a plain rect of `color`
  Vec3 position;
  Quat rotation;
  Vec3 scale{1, 1, 1};
  Vec2 size{1, 1};  ///< metres before `scale`; the sprite's pivot sits at `position`
  Color color;      ///< multiplies the sprite's pixels
};

/// A round particle facing the camera.
struct ParticleDraw {
  Vec3 position;
  float size = 0;  ///< diameter, metres
  Color color;     ///< with the fade of its age applied to alpha
};

/// Round shapes whose outline's radius is under these shares of the view's
/// height where they stand are described with a coarser cut. A cut of n
/// segments strays from the true circle by r (1 - cos(180°/n)); the shares
/// hold that to a thousandth of the view's height (a pixel of a 960-pixel-high
/// view, two of 2160): the medium cut (12 segments) under 2.9 % (28 pixels of
/// 960), the coarse cut (8) under 1.3 % (12 pixels). The full cut's 16 would
/// stray that far only above 5 %.
constexpr float kMediumShare = 0.0205f;
constexpr float kCoarseShare = 0.0092f;

/// The cut of a `type` shape of `scale` where the view is `viewHeightThere` metres high.
MeshDetail DetailFor(PrimitiveType type, Vec3 scale, float viewHeightThere);

struct FrameDescription {
  /// None: no 3D pass, a black background under the UI.
  std::optional<CameraView> camera;
  std::vector<MeshDraw> meshes;  ///< in creation order, as every list here
  std::vector<SpriteDraw> sprites;
  std::vector<ParticleDraw> particles;
  /// The UI pass in drawing order, and the texts placed in the scene.
  DrawList ui;

  void Clear();
};

/// Describes the current frame of `world` into `out` (cleared first).
void DescribeFrame(World& world, FrameDescription& out);

}  // namespace platform
