// Object: the generational handle table behind Ref<T>. Main thread.
#include "platform/core/Object.h"

namespace platform {

constinit detail::ObjectSlots detail::gObjectSlots;

namespace {

using Slot = detail::ObjectSlot;

struct Table {
  std::vector<Slot> slots{Slot{}};  // slot 0 is never used: index 0 reads as none
  std::vector<uint32_t> freeList;
};

Table& TheTable() {
  static Table table;
  return table;
}

}  // namespace

Object::Object() {
  auto& t = TheTable();
  uint32_t index;
  if (!t.freeList.empty()) {
    index = t.freeList.back();
    t.freeList.pop_back();
  } else {
    index = static_cast<uint32_t>(t.slots.size());
    t.slots.push_back({});
    detail::gObjectSlots = {t.slots.data(), static_cast<uint32_t>(t.slots.size())};
  }
  t.slots[index].object = this;
  handle_ = {index, t.slots[index].generation};
}

Object::~Object() { Invalidate(); }

void Object::Invalidate() {
  auto& t = TheTable();
  if (!handle_) return;
  Slot& s = t.slots[handle_.index];
  if (s.object == this && s.generation == handle_.generation) {
    s.object = nullptr;
    ++s.generation;
    if (s.generation == 0) s.generation = 1;  // zero means none
    t.freeList.push_back(handle_.index);
  }
}

}  // namespace platform
