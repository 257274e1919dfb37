/*
 * Subscribes component methods to an event, raises it and compares what the handlers wrote to a
 * shared list. The list outlives each test, so each one clears it first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/Event.h"
#include "platform/scene/World.h"

namespace mh {
namespace {

std::vector<std::string> g_heard;

class Listener : public Component {
 public:
  std::string name;
  void hear(int v) { g_heard.push_back(name + std::to_string(v)); }
  void echo(int v) { g_heard.push_back(name + "echo" + std::to_string(v)); }
};

// The second "hear" of a is the entry removed, which leaves a's hear, b's hear and a's echo in
// that order. Had the oldest match gone instead, the result would be b1, aecho1, a1.
TEST(Event, CallsInOrderAndUnsubscribesTheMostRecentMatchingEntry) {
  g_heard.clear();
  World world;
  Listener& a = world.createObject("A").addComponent<Listener>();
  Listener& b = world.createObject("B").addComponent<Listener>();
  a.name = "a";
  b.name = "b";
  Event<int> e;
  e.raise(0);  // nobody listens: nothing happens
  e.subscribe(a, &Listener::hear);
  e.subscribe(b, &Listener::hear);
  e.subscribe(a, &Listener::echo);
  e.subscribe(a, &Listener::hear);
  e.unsubscribe(a, &Listener::hear);
  e.unsubscribe(b, &Listener::echo);  // not subscribed: harmless
  e.raise(1);
  EXPECT_EQ(g_heard, (std::vector<std::string>{"a1", "b1", "aecho1"}));
}

TEST(Event, SkipsHandlersOfDestroyedComponents) {
  g_heard.clear();
  // The event is declared outside the block so that it outlives the world and still holds an entry
  // for the destroyed listener when it is raised.
  Event<int> e;
  {
    World world;
    Listener& a = world.createObject("A").addComponent<Listener>();
    a.name = "a";
    e.subscribe(a, &Listener::hear);
  }
  e.raise(2);
  EXPECT_TRUE(g_heard.empty());
}

}  // namespace
}  // namespace mh
