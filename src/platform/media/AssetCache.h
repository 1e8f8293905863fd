// AssetCache: pictures and clips that content makes once and shares (the
// generated sprites, a spin clip), kept per World so that no run inherits
// another's. Keyed by type and name; an entry is made on first use and lives
// as long as the World. Main thread only.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>

#include "platform/core/World.h"

namespace platform {

class AssetCache final : public Subsystem {
 public:
  static constexpr FrameSlot kFrameSlot = FrameSlot::Assets;

  /// The T made under `name` in this World; `make()` makes it the first time.
  template <class T, class F>
  std::shared_ptr<T> Get(const std::string& name, F&& make) {
    std::shared_ptr<void>& slot = items_[{std::type_index(typeid(T)), name}];
    if (!slot) slot = std::shared_ptr<T>(make());
    return std::static_pointer_cast<T>(slot);
  }

  /// The current World's cache.
  static AssetCache& Of() { return World::Get().Service<AssetCache>(); }

 private:
  std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> items_;
};

}  // namespace platform
