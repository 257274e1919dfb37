#include "platform/physics/PhysicsWorld.h"

#include "platform/scene/World.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/physics/Collider2D.h"
#include "platform/physics/ConvexDecomposition.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/TriggerBoxes3D.h"
#include "platform/physics/TriggerPairs.h"

namespace mh {

namespace {

constexpr float kRadiansPerDegree = 0.017453292519943295f;
constexpr float kFriction = 0.4f;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

// The 2D part of a world matrix: x' = a x + c y + tx, y' = b x + d y + ty.
struct Affine2 {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static Affine2 of(const Mat4& m) { return {m[0][0], m[0][1], m[1][0], m[1][1], m[3][0], m[3][1]}; }
  Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  float largestAxisScale() const { return std::max(std::hypot(a, b), std::hypot(c, d)); }
  friend bool operator==(const Affine2&, const Affine2&) = default;
};

bool nearlyEqual(const Affine2& p, const Affine2& q) {
  auto close = [](float x, float y) { return std::abs(x - y) <= 1e-5f * (1.0f + std::max(std::abs(x), std::abs(y))); };
  return close(p.a, q.a) && close(p.b, q.b) && close(p.c, q.c) && close(p.d, q.d) && close(p.tx, q.tx) &&
         close(p.ty, q.ty);
}

// Where a body sits: the position and the turn of the matrix's x axis. Scale and skew stay in
// the shapes.
struct Frame {
  b2Vec2 position{0, 0};
  float angle = 0;
};

// Box2D asserts on positions and angles that are not finite; a chain of parents that each scale
// their children can still overflow a float. Such a body is held at the edge of the usable world
// (its shapes, overflowing too, are not built) instead of aborting the game.
constexpr float kFarthest = 1.0e7f;
float usable(float v) { return std::isfinite(v) ? std::clamp(v, -kFarthest, kFarthest) : 0.0f; }

bool isFinite(Vec2 p) { return std::isfinite(p.x) && std::isfinite(p.y); }

Frame frameOf(const Affine2& m) {
  const float angle = (m.a == 0.0f && m.b == 0.0f) ? 0.0f : std::atan2(m.b, m.a);
  return {b2Vec2(usable(m.tx), usable(m.ty)), usable(angle)};
}

// The matrix as seen from the frame.
Affine2 relativeTo(const Frame& f, const Affine2& m) {
  const float cs = std::cos(f.angle), sn = std::sin(f.angle);
  auto unturn = [&](float x, float y) { return Vec2(cs * x + sn * y, -sn * x + cs * y); };
  const Vec2 col0 = unturn(m.a, m.b);
  const Vec2 col1 = unturn(m.c, m.d);
  const Vec2 t = unturn(m.tx - f.position.x, m.ty - f.position.y);
  return {col0.x, col0.y, col1.x, col1.y, t.x, t.y};
}

b2Vec2 toB2(Vec2 v) { return {v.x, v.y}; }
Vec2 fromB2(b2Vec2 v) { return {v.x, v.y}; }

b2BodyType toB2(RigidbodyType2D type) {
  switch (type) {
    case RigidbodyType2D::Kinematic: return b2_kinematicBody;
    case RigidbodyType2D::Static: return b2_staticBody;
    case RigidbodyType2D::Dynamic: break;
  }
  return b2_dynamicBody;
}

// Box2D asserts on polygons it cannot hull; this keeps to what it accepts: at least three
// points further apart than its weld distance, and some area.
bool isBuildablePolygon(const std::vector<Vec2>& points) {
  if (points.size() < 3 || points.size() > static_cast<size_t>(b2_maxPolygonVertices)) return false;
  if (!std::all_of(points.begin(), points.end(), [](Vec2 p) { return isFinite(p) && glm::length(p) < kFarthest; }))
    return false;
  std::vector<Vec2> kept;
  const float weld = 0.5f * b2_linearSlop;
  for (Vec2 p : points)
    if (std::none_of(kept.begin(), kept.end(), [&](Vec2 q) { return glm::distance(p, q) <= weld; })) kept.push_back(p);
  return kept.size() >= 3 && std::abs(twiceSignedArea(kept)) > 1e-5f;
}

// The exact shape of a fixture for queries: polygons without Box2D's collision skin.
struct BareShape {
  b2PolygonShape polygon;
  const b2Shape* shape = nullptr;

  explicit BareShape(const b2Fixture& f) {
    if (f.GetType() == b2Shape::e_polygon) {
      polygon = *static_cast<const b2PolygonShape*>(f.GetShape());
      polygon.m_radius = 0;
      shape = &polygon;
    } else {
      shape = f.GetShape();
    }
  }
  BareShape(const BareShape&) = delete;
  BareShape& operator=(const BareShape&) = delete;
};

float distanceSquaredToSegment(b2Vec2 p, b2Vec2 a, b2Vec2 b) {
  const b2Vec2 ab = b - a;
  const float length = b2Dot(ab, ab);
  const float t = length > 0.0f ? std::clamp(b2Dot(p - a, ab) / length, 0.0f, 1.0f) : 0.0f;
  return b2DistanceSquared(p, a + t * ab);
}

// Whether a circle touches a fixture's bare shape (a polygon without Box2D's skin): exact, and
// far cheaper than the general distance test for the shapes queries meet most.
bool circleTouches(const b2Fixture& f, b2Vec2 center, float radius) {
  const b2Transform& frame = f.GetBody()->GetTransform();
  const b2Vec2 c = b2MulT(frame, center);
  if (f.GetType() == b2Shape::e_circle) {
    const auto& circle = *static_cast<const b2CircleShape*>(f.GetShape());
    const float reach = circle.m_radius + radius;
    return b2DistanceSquared(c, circle.m_p) <= reach * reach;
  }
  if (f.GetType() != b2Shape::e_polygon) {
    b2CircleShape probe;
    probe.m_p = center;
    probe.m_radius = radius;
    b2Transform identity;
    identity.SetIdentity();
    return b2TestOverlap(&probe, 0, f.GetShape(), 0, identity, frame);
  }
  const auto& polygon = *static_cast<const b2PolygonShape*>(f.GetShape());
  // Outside the polygon by more than the radius along one edge's normal: apart. Inside every
  // edge: the centre is inside. Otherwise the nearest edge decides.
  float separation = -std::numeric_limits<float>::max();
  for (int i = 0; i < polygon.m_count; ++i)
    separation = std::max(separation, b2Dot(polygon.m_normals[i], c - polygon.m_vertices[i]));
  if (separation <= 0.0f) return true;
  if (separation > radius) return false;
  for (int i = 0; i < polygon.m_count; ++i) {
    const b2Vec2 a = polygon.m_vertices[i], b = polygon.m_vertices[i + 1 < polygon.m_count ? i + 1 : 0];
    if (distanceSquaredToSegment(c, a, b) <= radius * radius) return true;
  }
  return false;
}

template <class Visit>
class QueryVisitor : public b2QueryCallback {
 public:
  explicit QueryVisitor(Visit visit) : visit_(std::move(visit)) {}
  bool ReportFixture(b2Fixture* fixture) override {
    visit_(*fixture);
    return true;
  }

 private:
  Visit visit_;
};

template <class Visit>
void queryBox(b2World& world, b2AABB box, Visit visit) {
  QueryVisitor<Visit> visitor(std::move(visit));
  world.QueryAABB(&visitor, box);
}

template <class Visit>
class RayVisitor : public b2RayCastCallback {
 public:
  explicit RayVisitor(Visit visit) : visit_(std::move(visit)) {}
  float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
    visit_(*fixture, point, normal, fraction);
    return 1.0f;  // keep the full ray: every hit is wanted
  }

 private:
  Visit visit_;
};

b2AABB boxAround(Vec2 center, float halfSize) {
  b2AABB box;
  box.lowerBound = b2Vec2(center.x - halfSize, center.y - halfSize);
  box.upperBound = b2Vec2(center.x + halfSize, center.y + halfSize);
  return box;
}

}  // namespace

struct BodyRecord2D {
  Rigidbody2D* rigidbody = nullptr;
  size_t slot = 0;  // place in the world's list
  b2Body* body = nullptr;
  Affine2 world;
  unsigned long frameVersion = 0;  // grows whenever the body is moved to its transform
  bool massDirty = true;
  // The component's values as last handed to Box2D; a difference means a script changed them.
  RigidbodyType2D type = RigidbodyType2D::Dynamic;
  float mass = 1, gravityScale = 1, drag = 0, angularDrag = 0;
  bool freezeRotation = false, simulated = true;
  Vec2 velocity{0, 0};
  float angularVelocity = 0;
};

struct ColliderRecord2D {
  Collider2D* collider = nullptr;
  ColliderKey creation;  // the collider's, kept here for sorting what a query found
  const Transform* transform = nullptr;  // the collider's, kept here to spare a lookup per sync
  size_t slot = 0;  // place in the world's list
  BodyRecord2D* bodyRecord = nullptr;  // the attached rigid body, if any
  b2Body* staticBody = nullptr;        // its static body among the world's few, used without a rigid body
  std::size_t staticBucket = 0;
  std::vector<b2Fixture*> fixtures;
  Affine2 world;     // the collider's world matrix when last looked at
  Affine2 relative;  // the collider in its body's frame when the fixtures were made
  unsigned long bodyFrameVersion = 0;
  const Transform* parent = nullptr;
  bool trigger = false;
  bool built = false;

  b2Body* body() const { return bodyRecord ? bodyRecord->body : staticBody; }
};

namespace {

ColliderRecord2D& recordOf(const b2Fixture& f) {
  return *reinterpret_cast<ColliderRecord2D*>(const_cast<b2Fixture&>(f).GetUserData().pointer);  // Box2D lacks a const getter
}

bool onLayers(const ColliderRecord2D& r, LayerMask mask) {
  const int layer = r.collider->gameObject().layer();
  return layer >= 0 && layer < 32 && (mask & (1u << layer)) != 0;
}

// Removal in constant time: the last record takes the free place.
template <class Record>
void removeAt(std::vector<std::unique_ptr<Record>>& records, size_t slot) {
  if (slot + 1 != records.size()) {
    records[slot] = std::move(records.back());
    records[slot]->slot = slot;
  }
  records.pop_back();
}

void sortByCreation(std::vector<ColliderRecord2D*>& records) {
  std::sort(records.begin(), records.end(),
            [](const ColliderRecord2D* a, const ColliderRecord2D* b) { return a->creation < b->creation; });
  records.erase(std::unique(records.begin(), records.end()), records.end());
}

}  // namespace

struct PhysicsWorld::Impl {
  b2World world{b2Vec2(0.0f, -9.81f)};
  std::vector<std::unique_ptr<ColliderRecord2D>> colliders;  // registration order
  // The same colliders slot for slot, read straight for the pass that looks for edited values.
  std::vector<Collider2D*> colliderComponents;
  // The triggers among them, in the same order; made again when a trigger flag or the list changes.
  std::vector<ColliderRecord2D*> triggerColliders;
  bool triggerListDirty = true;
  std::vector<std::unique_ptr<BodyRecord2D>> bodies;
  bool attachmentsDirty = false;
  bool fullScanDue = true;
  World* owner = nullptr;  // its moved transforms; none: every sync looks at every collider
  TriggerPairs<Collider2D> triggers;
  TriggerBoxes3D boxes3D;

  // The colliders without a rigid body share a few static bodies that never move, so an idle
  // room costs Box2D next to nothing whatever it holds. Each takes at most kCollidersPerBody:
  // Box2D finds a fixture to take off by walking its body's list, and a room of thousands
  // should not walk thousands for each collider it lets go.
  static constexpr int kCollidersPerBody = 64;
  struct StaticBody {
    b2Body* body = nullptr;
    int colliders = 0;
  };
  std::vector<StaticBody> staticBodies;
  std::vector<std::size_t> staticBodiesWithRoom;  // may list a full one; it is dropped when met

  Impl() { world.SetAllowSleeping(false); }  // a body never misses a teleported neighbour

  void takeStaticPlace(ColliderRecord2D& r) {
    while (!staticBodiesWithRoom.empty() && staticBodies[staticBodiesWithRoom.back()].colliders >= kCollidersPerBody)
      staticBodiesWithRoom.pop_back();
    if (staticBodiesWithRoom.empty()) {
      b2BodyDef def;
      def.type = b2_staticBody;
      staticBodies.push_back({world.CreateBody(&def), 0});
      staticBodiesWithRoom.push_back(staticBodies.size() - 1);
    }
    r.staticBucket = staticBodiesWithRoom.back();
    StaticBody& place = staticBodies[r.staticBucket];
    r.staticBody = place.body;
    ++place.colliders;
  }

  void leaveStaticPlace(const ColliderRecord2D& r) {
    StaticBody& place = staticBodies[r.staticBucket];
    if (place.colliders-- == kCollidersPerBody) staticBodiesWithRoom.push_back(r.staticBucket);
  }

  // --- keeping Box2D in line with the scene ---

  // Colliders whose transforms moved (the world lists them) are brought up to date before every
  // query and step, so both cost what moved, not what exists. Edits of a collider's own values
  // (size, radius, points, offset, trigger flag) are looked for once a step (`shapeEdits`), in
  // one pass over the colliders' own values; everything is looked at after colliders or bodies
  // come and go, and on syncTransforms().
  void sync(bool shapeEdits) {
    const std::vector<Transform*> moved = owner ? owner->takeMovedTransforms() : std::vector<Transform*>();
    if (attachmentsDirty) {
      attachmentsDirty = false;
      fullScanDue = true;
      for (auto& r : colliders) reattach(*r);
    }
    for (auto& b : bodies) syncBody(*b);
    if (fullScanDue || !owner) {
      fullScanDue = false;
      for (auto& r : colliders) syncCollider(*r);
    } else {
      for (Transform* t : moved)
        for (Collider2D* c : t->gameObject().getComponents<Collider2D>())
          if (c->record_) syncCollider(*c->record_);
      // A body that moved moved its transform, so its colliders (on it or below it) are listed.
      if (shapeEdits)
        for (Collider2D* c : colliderComponents)
          if (c->ownValuesChanged()) syncCollider(*c->record_);
    }
    for (auto& b : bodies)
      if (b->massDirty) applyMass(*b);
  }

  static BodyRecord2D* bodyRecordOf(const Rigidbody2D* body) { return body ? body->record_ : nullptr; }

  void reattach(ColliderRecord2D& r) {
    BodyRecord2D* wanted = bodyRecordOf(r.collider->attachedRigidbody());
    if (wanted == r.bodyRecord) return;
    destroyFixtures(r);
    r.bodyRecord = wanted;
    r.built = false;
  }

  void destroyFixtures(ColliderRecord2D& r) {
    if (b2Body* body = r.body()) {
      for (b2Fixture* f : r.fixtures) body->DestroyFixture(f);
      if (r.bodyRecord && !r.fixtures.empty()) r.bodyRecord->massDirty = true;
    }
    r.fixtures.clear();
  }

  void syncBody(BodyRecord2D& b) {
    Rigidbody2D& rb = *b.rigidbody;
    b2Body& body = *b.body;
    if (rb.bodyType != b.type) {
      b.type = rb.bodyType;
      body.SetType(toB2(b.type));
      b.massDirty = true;
    }
    if (rb.simulated != b.simulated) {
      b.simulated = rb.simulated;
      body.SetEnabled(b.simulated);
    }
    if (rb.gravityScale != b.gravityScale) body.SetGravityScale(b.gravityScale = rb.gravityScale);
    if (rb.drag != b.drag) body.SetLinearDamping(b.drag = rb.drag);
    if (rb.angularDrag != b.angularDrag) body.SetAngularDamping(b.angularDrag = rb.angularDrag);
    if (rb.freezeRotation != b.freezeRotation) {
      body.SetFixedRotation(b.freezeRotation = rb.freezeRotation);
      b.massDirty = true;
    }
    if (rb.mass != b.mass) b.massDirty = true;
    if (rb.velocity != b.velocity) body.SetLinearVelocity(toB2(b.velocity = rb.velocity));
    if (rb.angularVelocity != b.angularVelocity)
      body.SetAngularVelocity((b.angularVelocity = rb.angularVelocity) * kRadiansPerDegree);
    const Affine2 now = Affine2::of(rb.transform().localToWorld());
    if (now != b.world) {
      b.world = now;
      const Frame f = frameOf(now);
      body.SetTransform(f.position, f.angle);
      body.SetAwake(true);
      ++b.frameVersion;
    }
  }

  void syncCollider(ColliderRecord2D& r) {
    Collider2D& c = *r.collider;
    const Transform& t = *r.transform;
    if (t.parent() != r.parent) {
      r.parent = t.parent();
      reattach(r);
    }
    if (c.isTrigger != r.trigger) {
      r.trigger = c.takenTrigger_ = c.isTrigger;
      triggerListDirty = true;
      for (b2Fixture* f : r.fixtures) f->SetSensor(r.trigger);
      if (r.bodyRecord) r.bodyRecord->massDirty = true;
    }
    const Affine2 now = Affine2::of(t.localToWorld());
    const bool reshaped = c.geometryChanged();
    const unsigned long bodyVersion = r.bodyRecord ? r.bodyRecord->frameVersion : 0;
    if (r.built && !reshaped && now == r.world && bodyVersion == r.bodyFrameVersion) return;
    // A static collider's shapes sit in world coordinates on the shared body, which never moves.
    const Affine2 relative = r.bodyRecord ? relativeTo(frameOf(r.bodyRecord->world), now) : now;
    r.world = now;
    r.bodyFrameVersion = bodyVersion;
    if (r.built && !reshaped && nearlyEqual(relative, r.relative)) return;
    rebuild(r, relative);
  }

  // A static collider that moves is built again: a fixture of the shared body cannot move on its
  // own. Box2D keeps a body's fixtures newest first, so one that keeps moving (a thing being
  // carried) is found at once when it is taken off.
  void rebuild(ColliderRecord2D& r, const Affine2& relative) {
    destroyFixtures(r);
    if (r.bodyRecord) r.bodyRecord->massDirty = true;
    b2Body& body = *r.body();
    b2FixtureDef def;
    def.density = 1.0f;
    def.friction = kFriction;
    def.isSensor = r.trigger;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&r);
    for (const ColliderPiece& piece : r.collider->pieces()) {
      if (piece.isCircle) {
        b2CircleShape circle;
        circle.m_p = toB2(relative.apply(piece.center));
        circle.m_radius = piece.radius * relative.largestAxisScale();
        if (!(circle.m_radius > 0.0f && circle.m_radius < kFarthest) || !isFinite(fromB2(circle.m_p))) continue;
        def.shape = &circle;
        r.fixtures.push_back(body.CreateFixture(&def));
      } else {
        std::vector<Vec2> points;
        points.reserve(piece.points.size());
        for (Vec2 p : piece.points) points.push_back(relative.apply(p));
        if (!isBuildablePolygon(points)) continue;
        std::vector<b2Vec2> vertices;
        for (Vec2 p : points) vertices.push_back(toB2(p));
        b2PolygonShape polygon;
        polygon.Set(vertices.data(), static_cast<int32>(vertices.size()));
        def.shape = &polygon;
        r.fixtures.push_back(body.CreateFixture(&def));
      }
    }
    r.relative = relative;
    r.built = true;
    r.collider->rememberGeometry();
  }

  // Box2D would weigh the shapes by area; the scene gives the body's mass, so the shapes'
  // balance is kept and scaled to it. Triggers weigh nothing unless there is nothing else.
  void applyMass(BodyRecord2D& b) {
    b.massDirty = false;
    b.mass = b.rigidbody->mass;
    if (b.body->GetType() != b2_dynamicBody) return;
    auto sum = [&](bool includeSensors) {
      b2MassData total{0.0f, b2Vec2(0, 0), 0.0f};
      for (b2Fixture* f = b.body->GetFixtureList(); f; f = f->GetNext()) {
        if (f->IsSensor() && !includeSensors) continue;
        b2MassData m;
        f->GetMassData(&m);
        total.mass += m.mass;
        total.center += m.mass * m.center;
        total.I += m.I;
      }
      return total;
    };
    b2MassData shapes = sum(false);
    if (!(shapes.mass > 0.0f)) shapes = sum(true);
    const float wanted = std::max(b.mass, 1e-4f);
    b2MassData data{wanted, b2Vec2(0, 0), 0.0f};
    if (shapes.mass > 0.0f) {
      data.center = (1.0f / shapes.mass) * shapes.center;
      data.I = shapes.I * (wanted / shapes.mass);
    }
    b.body->SetMassData(&data);
  }

  // --- after a step ---

  void writeBack(const std::vector<b2Transform>& before, const std::vector<float>& anglesBefore) {
    for (size_t i = 0; i < bodies.size(); ++i) {
      BodyRecord2D& b = *bodies[i];
      b2Body& body = *b.body;
      if (!body.IsEnabled() || body.GetType() == b2_staticBody) continue;
      Rigidbody2D& rb = *b.rigidbody;
      rb.velocity = b.velocity = fromB2(body.GetLinearVelocity());
      rb.angularVelocity = b.angularVelocity = body.GetAngularVelocity() / kRadiansPerDegree;
      const b2Transform& after = body.GetTransform();
      const bool moved = after.p != before[i].p;
      const float turn = body.GetAngle() - anglesBefore[i];
      if (!moved && turn == 0.0f) continue;
      Transform& t = rb.transform();
      if (moved) t.setPosition(Vec3(after.p.x, after.p.y, t.position().z));
      if (turn != 0.0f) t.setRotation(glm::angleAxis(turn, Vec3(0, 0, 1)) * t.rotation());
      b.world = Affine2::of(t.localToWorld());
      ++b.frameVersion;
    }
  }

  static bool fixturesOverlap(const b2Fixture& f, const b2Fixture& g) {
    const BareShape a(f), b(g);
    return b2TestOverlap(a.shape, 0, b.shape, 0, f.GetBody()->GetTransform(), g.GetBody()->GetTransform());
  }

  void updateTriggers() {
    if (triggerListDirty) {
      triggerListDirty = false;
      triggerColliders.clear();
      for (const auto& r : colliders)
        if (r->trigger) triggerColliders.push_back(r.get());
    }
    std::vector<TriggerPairs<Collider2D>::Pair> touching;
    for (ColliderRecord2D* r : triggerColliders) {
      if (r->fixtures.empty() || !r->body()->IsEnabled()) continue;
      for (const b2Fixture* f : r->fixtures) {
        queryBox(world, f->GetAABB(0), [&](const b2Fixture& g) {
          ColliderRecord2D& other = recordOf(g);
          if (&other == r) return;
          if (!r->bodyRecord && !other.bodyRecord) return;  // two static colliders never meet
          if (r->bodyRecord == other.bodyRecord) return;    // nor two of one body
          if (fixturesOverlap(*f, g)) touching.push_back(TriggerPairs<Collider2D>::pairOf(*r->collider, *other.collider));
        });
      }
    }
    triggers.update(std::move(touching));
  }

  // --- queries ---

  // Colliders on the layers whose shape contains the point.
  std::vector<ColliderRecord2D*> containing(Vec2 point, LayerMask mask) {
    std::vector<ColliderRecord2D*> found;
    const b2Vec2 p = toB2(point);
    queryBox(world, boxAround(point, 0.0f), [&](const b2Fixture& f) {
      ColliderRecord2D& r = recordOf(f);
      if (onLayers(r, mask) && f.TestPoint(p)) found.push_back(&r);
    });
    sortByCreation(found);
    return found;
  }

  // The exact distance to a fixture along a long ray: Box2D reports a fraction of the whole
  // ray, too coarse over kLongestRay, so the hit is cast again over a short ray.
  static bool refineHit(const b2Fixture& f, Vec2 origin, Vec2 dir, float roughDistance, RaycastHit2D& hit) {
    const float length = roughDistance * (1.0f + 1e-3f) + 1.0f;
    b2RayCastInput input;
    input.p1 = toB2(origin);
    input.p2 = toB2(origin + dir * length);
    input.maxFraction = 1.0f;
    b2RayCastOutput output;
    if (!f.RayCast(&output, input, 0)) return false;
    hit.distance = output.fraction * length;
    hit.point = origin + dir * hit.distance;
    hit.normal = fromB2(output.normal);
    return true;
  }
};

PhysicsWorld::PhysicsWorld(World* owner) : impl_(std::make_unique<Impl>()) { impl_->owner = owner; }

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::syncTransforms() {
  impl_->fullScanDue = true;
  impl_->sync(false);
}

void PhysicsWorld::onFrame(World&, FramePhase phase, float dt) {
  if (phase == FramePhase::FixedStep) step(dt);
}

void PhysicsWorld::step(float dt) {
  Impl& m = *impl_;
  m.sync(true);
  m.world.SetGravity(toB2(gravity));
  std::vector<b2Transform> before;
  std::vector<float> anglesBefore;
  before.reserve(m.bodies.size());
  anglesBefore.reserve(m.bodies.size());
  for (auto& b : m.bodies) {
    Rigidbody2D& rb = *b->rigidbody;
    if (rb.pendingForce_ != Vec2(0)) b->body->ApplyForceToCenter(toB2(rb.pendingForce_), true);
    rb.pendingForce_ = Vec2(0);
    before.push_back(b->body->GetTransform());
    anglesBefore.push_back(b->body->GetAngle());
  }
  if (dt > 0.0f) m.world.Step(dt, kVelocityIterations, kPositionIterations);
  m.writeBack(before, anglesBefore);
  m.updateTriggers();
  m.boxes3D.step();
}

std::vector<Collider2D*> PhysicsWorld::overlapCircle(Vec2 center, float radius, LayerMask mask) {
  Impl& m = *impl_;
  m.sync(false);
  const b2Vec2 c = toB2(center);
  const float reach = std::max(radius, 0.0f);
  std::vector<ColliderRecord2D*> found;
  queryBox(m.world, boxAround(center, reach), [&](const b2Fixture& f) {
    ColliderRecord2D& r = recordOf(f);
    if (onLayers(r, mask) && circleTouches(f, c, reach)) found.push_back(&r);
  });
  sortByCreation(found);
  std::vector<Collider2D*> out;
  out.reserve(found.size());
  for (ColliderRecord2D* r : found) out.push_back(r->collider);
  return out;
}

std::vector<Collider2D*> PhysicsWorld::overlapPoint(Vec2 point, LayerMask mask) {
  impl_->sync(false);
  std::vector<Collider2D*> out;
  for (ColliderRecord2D* r : impl_->containing(point, mask)) out.push_back(r->collider);
  return out;
}

std::vector<RaycastHit2D> PhysicsWorld::raycastAll(Vec2 origin, Vec2 direction, float distance, LayerMask mask) {
  Impl& m = *impl_;
  m.sync(false);
  const float length = glm::length(direction);
  const Vec2 dir = length > 0.0f && std::isfinite(length) ? direction / length : Vec2(0);
  const float reach = std::isnan(distance) ? kLongestRay : std::clamp(distance, 0.0f, kLongestRay);

  std::vector<std::pair<ColliderRecord2D*, RaycastHit2D>> hits;
  for (ColliderRecord2D* r : m.containing(origin, mask)) hits.push_back({r, {r->collider, origin, -dir, 0.0f}});
  const size_t insideCount = hits.size();
  auto isInside = [&](const ColliderRecord2D* r) {
    return std::any_of(hits.begin(), hits.begin() + static_cast<std::ptrdiff_t>(insideCount),
                       [&](const auto& h) { return h.first == r; });
  };

  if (dir != Vec2(0) && reach > 0.0f) {
    RayVisitor visitor([&](const b2Fixture& f, const b2Vec2& point, const b2Vec2& normal, float fraction) {
      ColliderRecord2D& r = recordOf(f);
      if (!onLayers(r, mask) || isInside(&r)) return;
      RaycastHit2D hit{r.collider, fromB2(point), fromB2(normal), fraction * reach};
      Impl::refineHit(f, origin, dir, hit.distance, hit);
      // One hit per collider: the nearest of its pieces.
      for (auto& [known, h] : hits)
        if (known == &r) {
          if (hit.distance < h.distance) h = hit;
          return;
        }
      hits.push_back({&r, hit});
    });
    m.world.RayCast(&visitor, toB2(origin), toB2(origin + dir * reach));
  }

  std::sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) {
    if (a.second.distance != b.second.distance) return a.second.distance < b.second.distance;
    return a.first->collider->creationKey() < b.first->collider->creationKey();
  });
  // Hits that differ only by rounding count as equally far and keep creation order.
  for (size_t start = 0; start < hits.size();) {
    size_t end = start + 1;
    const float d = hits[start].second.distance;
    while (end < hits.size() && hits[end].second.distance - d <= 1e-5f * std::max(1.0f, d)) ++end;
    std::sort(hits.begin() + static_cast<std::ptrdiff_t>(start), hits.begin() + static_cast<std::ptrdiff_t>(end),
              [](const auto& a, const auto& b) {
                return a.first->collider->creationKey() < b.first->collider->creationKey();
              });
    start = end;
  }
  std::vector<RaycastHit2D> out;
  out.reserve(hits.size());
  for (const auto& [r, h] : hits) out.push_back(h);
  return out;
}

void PhysicsWorld::addCollider(Collider2D& collider) {
  if (collider.record_) return;
  auto r = std::make_unique<ColliderRecord2D>();
  r->collider = &collider;
  r->creation = collider.creationKey();
  r->transform = &collider.transform();
  r->parent = collider.transform().parent();
  r->trigger = collider.takenTrigger_ = collider.isTrigger;
  r->bodyRecord = Impl::bodyRecordOf(collider.attachedRigidbody());
  impl_->takeStaticPlace(*r);
  r->slot = impl_->colliders.size();
  collider.record_ = r.get();
  impl_->colliders.push_back(std::move(r));
  impl_->colliderComponents.push_back(&collider);
  impl_->triggerListDirty = true;
  impl_->fullScanDue = true;
}

void PhysicsWorld::removeCollider(Collider2D& collider) {
  Impl& m = *impl_;
  ColliderRecord2D* r = collider.record_;
  if (!r) return;
  m.destroyFixtures(*r);
  m.leaveStaticPlace(*r);
  collider.record_ = nullptr;
  m.colliderComponents[r->slot] = m.colliderComponents.back();
  m.colliderComponents.pop_back();
  m.triggerListDirty = true;
  removeAt(m.colliders, r->slot);
  m.triggers.forget(collider);
}

void PhysicsWorld::addBody(Rigidbody2D& rb) {
  Impl& m = *impl_;
  if (rb.record_) return;
  auto b = std::make_unique<BodyRecord2D>();
  b->rigidbody = &rb;
  b->world = Affine2::of(rb.transform().localToWorld());
  const Frame f = frameOf(b->world);
  b2BodyDef def;
  def.type = toB2(rb.bodyType);
  def.position = f.position;
  def.angle = f.angle;
  def.enabled = rb.simulated;
  def.fixedRotation = rb.freezeRotation;
  def.gravityScale = rb.gravityScale;
  def.linearDamping = rb.drag;
  def.angularDamping = rb.angularDrag;
  def.linearVelocity = toB2(rb.velocity);
  def.angularVelocity = rb.angularVelocity * kRadiansPerDegree;
  b->body = m.world.CreateBody(&def);
  b->type = rb.bodyType;
  b->mass = rb.mass;
  b->gravityScale = rb.gravityScale;
  b->drag = rb.drag;
  b->angularDrag = rb.angularDrag;
  b->freezeRotation = rb.freezeRotation;
  b->simulated = rb.simulated;
  b->velocity = rb.velocity;
  b->angularVelocity = rb.angularVelocity;
  b->slot = m.bodies.size();
  rb.record_ = b.get();
  m.bodies.push_back(std::move(b));
  m.attachmentsDirty = true;
}

void PhysicsWorld::removeBody(Rigidbody2D& rb) {
  Impl& m = *impl_;
  BodyRecord2D* b = rb.record_;
  if (!b) return;
  for (auto& r : m.colliders)
    if (r->bodyRecord == b) {
      m.destroyFixtures(*r);
      r->bodyRecord = nullptr;
      r->built = false;
    }
  m.world.DestroyBody(b->body);
  rb.record_ = nullptr;
  removeAt(m.bodies, b->slot);
  m.attachmentsDirty = true;
}

void PhysicsWorld::addCollider3D(Collider3D& collider) { impl_->boxes3D.add(collider); }
void PhysicsWorld::removeCollider3D(Collider3D& collider) { impl_->boxes3D.remove(collider); }

bool PhysicsWorld::colliderContains(const Collider2D& collider, Vec2 point) {
  impl_->sync(false);
  const ColliderRecord2D* r = collider.record_;
  if (!r || !r->body() || !r->body()->IsEnabled()) return false;
  return std::any_of(r->fixtures.begin(), r->fixtures.end(), [&](const b2Fixture* f) { return f->TestPoint(toB2(point)); });
}

std::size_t PhysicsWorld::colliderCount() const { return impl_->colliders.size(); }
std::size_t PhysicsWorld::bodyCount() const { return impl_->bodies.size(); }

}  // namespace mh
