// GameObject: layer, activity, scene membership, adding components, and the
// demangled type names that log lines show. Owned by the World. Main thread.
#include "platform/core/GameObject.h"

#include <cxxabi.h>

#include <cstdlib>

#include "platform/core/Error.h"
#include "platform/core/World.h"

namespace platform {

std::string Demangle(const char* mangled) {
  int status = 0;
  char* out = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  std::string name = status == 0 && out ? out : mangled;
  std::free(out);
  // Engine types read better without their namespace in log lines, and a
  // file-local type by its own name.
  const std::string prefix = "platform::";
  if (name.rfind(prefix, 0) == 0) name.erase(0, prefix.size());
  const std::string anonymous = "(anonymous namespace)::";
  for (size_t at; (at = name.find(anonymous)) != std::string::npos;) name.erase(at, anonymous.size());
  return name;
}

GameObject::GameObject(World& world, std::string name) : world_(&world), name_(std::move(name)) {}

GameObject::~GameObject() = default;

void GameObject::layer(int l) {
  BL_ASSERT(l >= 0 && l < 32, "layers are 0 to 31");
  layer_ = l;
}

bool GameObject::activeInHierarchy() const {
  if (destroyed_) return false;
  for (const Transform* t = &transform_; t; t = t->parent())
    if (!t->gameObject().activeSelf_) return false;
  return true;
}

void GameObject::SetActive(bool value) {
  if (activeSelf_ == value || destroyed_) return;
  activeSelf_ = value;
  world_->OnActiveChanged(*this);
}

Scene* GameObject::scene() const {
  const Transform* t = &transform_;
  while (t->parent()) t = t->parent();
  return t->gameObject().scene_;
}

Component& GameObject::AddComponent(std::unique_ptr<Component> c, const std::string& typeName, bool everyFrame,
                                    bool lateEveryFrame) {
  BL_ASSERT(!destroyed_, "Add<T>() on a destroyed object");
  c->gameObject_ = this;
  c->transform_ = &transform_;
  c->typeName_ = &typeName;
  Component& ref = *c;
  components_.push_back(std::move(c));
  world_->RegisterComponent(ref, everyFrame, lateEveryFrame);
  return ref;
}

void GameObject::OnParentChanged(Scene* previousScene) {
  if (!transform_.parent()) scene_ = previousScene;
  world_->OnActiveChanged(*this);
}

}  // namespace platform
