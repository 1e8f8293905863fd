// Scene and Prefab: what scene builders and templates are made of.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/Routine.h"

namespace platform {

class GameObject;

/// One loaded scene. Objects created while it is being built, or while it is
/// the active scene, belong to it (unless marked persistent).
class Scene {
 public:
  Scene(std::string name, int id) : name_(std::move(name)), id_(id) {}
  const std::string& name() const { return name_; }
  /// Distinct for each load, even of the same name.
  int id() const { return id_; }

 private:
  std::string name_;
  int id_;
};

/// Builds the content of a scene by creating objects with CreateObject.
using SceneBuilder = std::function<void(Scene&)>;

/// A named template: a factory that fills a fresh root object. Copies are
/// made with Instantiate; the factory may set the root inactive.
struct Prefab {
  std::string name;
  std::function<void(GameObject& root)> build;
  explicit operator bool() const { return static_cast<bool>(build); }
};

/// A scene load in the background. progress stays at or below 0.9 while
/// allowActivation is false; the switch happens at the first frame after it
/// is allowed (and after at least two frames of preparation).
class SceneLoadOperation : public AsyncOperation {
 public:
  explicit SceneLoadOperation(std::string scene) : sceneName(std::move(scene)) {}
  const std::string sceneName;
  float progress = 0;
  bool allowActivation = true;
  bool done = false;
  bool isDone() const override { return done; }

 private:
  friend class World;
  int framesPrepared = 0;
  bool allowedBeforeThisFrame = false;
};

}  // namespace platform
