// Probes for the engine core tests: a component that writes every lifecycle
// hook it receives into one shared trace, and a subsystem that writes the
// frame's service steps into the same trace, so a test can compare the whole
// order of a frame against one expected line.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace core_probes {

/// The shared trace. Tests clear it when they start.
inline std::vector<std::string>& Trace() {
  static std::vector<std::string> trace;
  return trace;
}

/// The trace as one space-separated line.
inline std::string TraceLine() {
  std::string out;
  for (auto& t : Trace()) out += (out.empty() ? "" : " ") + t;
  return out;
}

/// Records "label.Hook" for each hook (label: the object's name unless set);
/// `on[hook]` runs right after the record.
class Probe : public platform::Component {
 public:
  std::string label;
  int value = 0;  // set by builders; OnCreation records it as "=value" when non-zero
  std::map<std::string, std::function<void(Probe&)>> on;

  void OnCreation() override { Note("Creation", value ? "=" + std::to_string(value) : ""); }
  void OnActivation() override { Note("Activation"); }
  void OnDeactivation() override { Note("Deactivation"); }
  void OnStart() override { Note("Start"); }
  void EveryFrame() override { Note("Every"); }
  void LateEveryFrame() override { Note("Late"); }
  void OnDestruction() override { Note("Destruction"); }

 private:
  void Note(const std::string& hook, const std::string& extra = "") {
    Trace().push_back((label.empty() ? gameObject().name() : label) + "." + hook + extra);
    auto it = on.find(hook);
    if (it == on.end()) return;
    auto action = it->second;  // the action may replace itself
    action(*this);
  }
};

/// Records the frame's service steps as "[Begin]", "[Fixed]", ... .
class StepProbe : public platform::Subsystem {
 public:
  static constexpr platform::FrameSlot kFrameSlot = platform::FrameSlot::Observer;
  int fixedSteps = 0;
  std::function<void()> onEndFrame;
  void BeginFrame() override { Trace().push_back("[Begin]"); }
  void FixedStep() override {
    ++fixedSteps;
    Trace().push_back("[Fixed]");
  }
  void AfterEveryFrame() override { Trace().push_back("[AfterEvery]"); }
  void BeforeRoutines() override { Trace().push_back("[BeforeRoutines]"); }
  void AfterRoutines() override { Trace().push_back("[AfterRoutines]"); }
  void EndFrame() override {
    Trace().push_back("[End]");
    if (onEndFrame) onEndFrame();
  }
};

/// A new object named `name` with a Probe (outside a build it wakes at once).
inline Probe& MakeProbe(const std::string& name, platform::Transform* parent = nullptr) {
  return platform::CreateObject(name, parent).Add<Probe>();
}

/// Runs `fn` only in frame `frame`.
inline std::function<void(Probe&)> AtFrame(int64_t frame, std::function<void(Probe&)> fn) {
  return [frame, fn = std::move(fn)](Probe& p) {
    if (platform::Time::frameCount() == frame) fn(p);
  };
}

}  // namespace core_probes
