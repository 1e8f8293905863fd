// Action and Event: delegate identity, multiple registrations, and changes to
// the listener list while it is being invoked.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Event.h"

namespace {

using platform::Action;
using platform::Event;

// Checks when two delegates count as equal, and how an event orders, removes and calls its
// listeners. Most listeners append their name and the value they received to one static log, which
// is compared with the expected order. The log outlives each test, so it has to be cleared before
// an invoke whose entries are compared.
std::vector<std::string>& Seen() {
  static std::vector<std::string> seen;
  return seen;
}

void FreeA(int v) { Seen().push_back("freeA" + std::to_string(v)); }
void FreeB(int v) { Seen().push_back("freeB" + std::to_string(v)); }

struct Listener {
  std::string name;
  void OnValue(int v) { Seen().push_back(name + std::to_string(v)); }
  void OnOther(int v) { Seen().push_back(name + "-other" + std::to_string(v)); }
};

TEST(Action, EqualsOnlyTheSameTargetAndFunction) {
  Listener a{"a"}, b{"b"};
  auto lambda = [](int) {};
  // Equality for a lambda follows the Action it was first wrapped in: copies of that Action match,
  // while wrapping the same lambda again makes a different listener.
  Action<int> copied = lambda;
  EXPECT_TRUE(Action<int>(&a, &Listener::OnValue) == Action<int>(&a, &Listener::OnValue));
  EXPECT_FALSE(Action<int>(&a, &Listener::OnValue) == Action<int>(&b, &Listener::OnValue));
  EXPECT_FALSE(Action<int>(&a, &Listener::OnValue) == Action<int>(&a, &Listener::OnOther));
  EXPECT_TRUE(Action<int>(&FreeA) == Action<int>(FreeA));
  EXPECT_FALSE(Action<int>(&FreeA) == Action<int>(&FreeB));
  EXPECT_TRUE(copied == Action<int>(copied));
  EXPECT_FALSE(copied == Action<int>(lambda)) << "two Actions made from a lambda are two listeners";
  EXPECT_FALSE(Action<int>(&FreeA) == Action<int>());
}

TEST(Event, ListenersRunInOrderAddedTwiceTwiceAndRemovedOnceOnce) {
  Seen().clear();
  Listener a{"a"};
  Event<int> e;
  e += Action<int>(&a, &Listener::OnValue);
  e.Add(&FreeA);
  e += Action<int>(&a, &Listener::OnValue);
  int captured = 0;
  e.Add([&captured](int v) { captured += v; });
  e.Invoke(1);
  EXPECT_EQ(Seen(), (std::vector<std::string>{"a1", "freeA1", "a1"}));
  EXPECT_EQ(captured, 1);

  Seen().clear();
  // Removing the first registration instead would leave freeA2 ahead of a2.
  e -= Action<int>(&a, &Listener::OnValue);  // the last registration goes
  e.Remove(&FreeB);                          // never added: no effect
  e.Invoke(2);
  EXPECT_EQ(Seen(), (std::vector<std::string>{"a2", "freeA2"}));
  // One registration of a, FreeA and the capturing lambda remain.
  EXPECT_EQ(e.Count(), 3u);
}

TEST(Event, ChangesDuringAnInvokeTakeEffectAtTheNextInvoke) {
  Seen().clear();
  Event<int> e;
  Listener late{"late"};
  Action<int> self;
  Action<int> remover = [&](int v) {
    Seen().push_back("remover" + std::to_string(v));
    e.Remove(self);  // removes itself
    e.Remove(&FreeA);
    e.Add(Action<int>(&late, &Listener::OnValue));
  };
  // The lambda reads self by reference when it runs, so this assignment must come before the
  // invoke. Being a copy of remover, self compares equal to the listener added next, which is what
  // lets the removal find it.
  self = remover;
  e.Add(remover);
  e.Add(&FreeA);
  e.Invoke(1);
  EXPECT_EQ(Seen(), (std::vector<std::string>{"remover1", "freeA1"})) << "the invoke runs on a snapshot";
  Seen().clear();
  e.Invoke(2);
  EXPECT_EQ(Seen(), (std::vector<std::string>{"late2"}));

  // A listener that clears the event, destroying the listener list it came from.
  Event<int> cleared;
  cleared.Add([&cleared](int) { cleared.Clear(); });
  cleared.Add(&FreeB);
  Seen().clear();
  cleared.Invoke(3);
  EXPECT_EQ(Seen(), (std::vector<std::string>{"freeB3"}));
  EXPECT_TRUE(cleared.Empty());
}

}  // namespace
