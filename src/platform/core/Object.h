// Object and Ref<T>: every GameObject and Component has a slot in one table
// of generational handles. A Ref<T> names a slot and a generation, so once
// its object is destroyed it reads as none instead of dangling.
#pragma once

#include <cstdint>
#include <type_traits>
#include <vector>

namespace platform {

/// A slot index and a generation. The zero handle is none.
struct Handle {
  uint32_t index = 0;
  uint32_t generation = 0;
  constexpr bool operator==(const Handle&) const = default;
  constexpr explicit operator bool() const { return generation != 0; }
};

class Object;

namespace detail {
/// One entry of the handle table (owned by Object.cpp).
struct ObjectSlot {
  Object* object = nullptr;
  uint32_t generation = 1;
};
/// Where the table's entries are now, for the inline Lookup. Constant-
/// initialised (no start-up order to mind); Object.cpp updates it whenever
/// the table grows. Main thread only, like every Object.
struct ObjectSlots {
  const ObjectSlot* data = nullptr;
  uint32_t size = 0;
};
extern constinit ObjectSlots gObjectSlots;
}  // namespace detail

/// Base of everything a Ref can name. Not copyable: objects have identity.
class Object {
 public:
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  /// This object's handle; stays the same for its whole life.
  Handle handle() const { return handle_; }
  /// False once Destroy has run on it (even before its memory is freed).
  bool alive() const { return handle_ && Lookup(handle_) == this; }

  /// The object a handle names, or nullptr when it is gone. Inline: every
  /// Ref read goes through it (tweens, triggers and routines each frame).
  static Object* Lookup(Handle h) {
    if (!h || h.index >= detail::gObjectSlots.size) return nullptr;
    const detail::ObjectSlot& s = detail::gObjectSlots.data[h.index];
    return s.generation == h.generation ? s.object : nullptr;
  }

 protected:
  Object();
  /// Makes every Ref to this object read as none. Called by Destroy.
  void Invalidate();

 private:
  Handle handle_;
};

/// A checked weak reference. Copyable, comparable, never dangling.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}                                             // NOLINT(google-explicit-constructor)
  Ref(T* object) : handle_(object ? object->handle() : Handle{}) {}  // NOLINT(google-explicit-constructor)
  Ref(T& object) : handle_(object.handle()) {}                       // NOLINT(google-explicit-constructor)
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : handle_(other.handle()) {}  // NOLINT(google-explicit-constructor)

  /// The object, or nullptr when none was set or it has been destroyed.
  T* get() const { return static_cast<T*>(Object::Lookup(handle_)); }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& other) const { return get() == other.get(); }
  bool operator==(const T* other) const { return get() == other; }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }
  Handle handle() const { return handle_; }
  void reset() { handle_ = {}; }

 private:
  Handle handle_;
};

}  // namespace platform
