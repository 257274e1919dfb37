/*
 * Fixture and helpers shared by the physics tests. PhysicsTest owns one World and builds named
 * objects with a collider in a single call; step advances only the physics, in steps of 0.02, not
 * whole frames. The names overloads turn query results into strings, so tests can compare content
 * and order directly. TriggerLog components write into the fixture's log, which takeLog hands over
 * and empties.
 */
#pragma once
// A small world to put colliders in, and a component that writes down the trigger calls its
// object gets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Collider3D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/World.h"

namespace mh::test {

// Lines like "Basket enter Ball" in the order the calls came.
class TriggerLog : public Component {
 public:
  // Only a reference is kept, so the vector has to outlive the component.
  explicit TriggerLog(std::vector<std::string>& lines) : lines_(lines) {}
  void onTriggerEnter2D(Collider2D& other) override { write("enter", other); }
  void onTriggerStay2D(Collider2D& other) override { write("stay", other); }
  void onTriggerExit2D(Collider2D& other) override { write("exit", other); }
  void onTriggerEnter3D(Collider3D& other) override { write("enter3D", other); }
  void onTriggerStay3D(Collider3D& other) override { write("stay3D", other); }
  void onTriggerExit3D(Collider3D& other) override { write("exit3D", other); }

 private:
  // A template because the 2D and 3D colliders come as different types; both only need
  // gameObject().
  template <class C>
  void write(const char* what, C& other) {
    lines_.push_back(gameObject().name() + " " + what + " " + other.gameObject().name());
  }
  std::vector<std::string>& lines_;
};

class PhysicsTest : public ::testing::Test {
 protected:
  PhysicsWorld& physics() { return world.physics(); }

  GameObject& object(const std::string& name, Vec2 position, int layer = 0) {
    GameObject& o = world.createObject(name);
    o.transform().setPosition(Vec3(position, 0.0f));
    o.setLayer(layer);
    return o;
  }
  // The collider is attached first and sized afterwards through its field, and the returned
  // reference lets a test go on editing it.
  BoxCollider2D& box(const std::string& name, Vec2 position, Vec2 size = {1, 1}, int layer = 0) {
    auto& c = object(name, position, layer).addComponent<BoxCollider2D>();
    c.size = size;
    return c;
  }
  CircleCollider2D& circle(const std::string& name, Vec2 position, float radius = 0.5f, int layer = 0) {
    auto& c = object(name, position, layer).addComponent<CircleCollider2D>();
    c.radius = radius;
    return c;
  }
  void step(int count = 1) {
    for (int i = 0; i < count; ++i) physics().step(0.02f);
  }
  TriggerLog& logOn(GameObject& o) { return o.addComponent<TriggerLog>(log); }
  // Leaves an empty log behind, so each call returns only the lines written since the previous
  // one.
  std::vector<std::string> takeLog() { return std::exchange(log, {}); }

  static std::vector<std::string> names(const std::vector<Collider2D*>& colliders) {
    std::vector<std::string> out;
    for (const Collider2D* c : colliders) out.push_back(c->gameObject().name());
    return out;
  }
  // One name per hit, in hit order, so duplicates and sorting errors stay visible to the
  // comparison.
  static std::vector<std::string> names(const std::vector<RaycastHit2D>& hits) {
    std::vector<std::string> out;
    for (const RaycastHit2D& h : hits) out.push_back(h.collider->gameObject().name());
    return out;
  }

  // Before the world: colliders still touching send their exits as the world goes.
  std::vector<std::string> log;
  // Members are destroyed in reverse order of declaration, so the world goes first while log can
  // still be written to. Swapping the two would let late exit calls write into a dead vector.
  World world;
};

}  // namespace mh::test
