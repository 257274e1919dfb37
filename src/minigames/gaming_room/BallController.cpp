#include "minigames/gaming_room/BallController.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioSource.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Renderer.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/World.h"
#include "platform/time/Clock.h"

namespace mh {

void BallController::describe(Fields<BallController>& f) {
  f.field("power", &BallController::power);
  f.field("deadSense", &BallController::deadSense);
  f.state("startPosition", &BallController::startPosition);
  f.state("shoot", &BallController::shoot);
  f.state("aiming", &BallController::aiming);
  f.state("Dots", &BallController::Dots);
  f.state("Path", &BallController::Path);
  f.state("rb", &BallController::rb);
  f.state("coll", &BallController::coll);
}

void BallController::awake() {
  if (Rigidbody2D* body = getComponent<Rigidbody2D>()) rb = body->ref<Rigidbody2D>();
  if (Collider2D* collider = getComponent<Collider2D>()) coll = collider->ref<Collider2D>();
}

void BallController::start() {
  if (GameObject* dots = world().find(kDotsName)) Dots = dots->ref();
  // The ball hangs where the scene put it, out of the physics' way, until it is thrown.
  if (rb) rb->setKinematic(true);
  if (coll) coll->setEnabled(false);
  Path.clear();
  dotRenderers_.clear();
  if (Dots)
    for (Transform* dot : Dots->transform().children()) {
      Path.push_back(dot->gameObject().ref());
      Renderer* renderer = dot->gameObject().getComponent<Renderer>();
      dotRenderers_.push_back(renderer ? renderer->ref<Renderer>() : Ref<Renderer>());
    }
  HidePath();
}

void BallController::onDisable() { hold_.giveBack(); }

Vec2 BallController::pointer() const {
  const Vec3 m = world().input().mousePosition();
  return {m.x, m.y};
}

void BallController::Aim() {
  if (shoot) return;
  const Input& input = world().input();
  if (input.axis("Fire1") == 1.0f) {
    if (aiming) {
      CalculatepATH();
      return;
    }
    // A press that lands on a button or the banner is theirs, as it is for everything in the
    // world, until the finger lifts.
    if (input.mouseButtonDown()) pressOnUi_ = input.isPointerOverUi();
    if (pressOnUi_) return;
    aiming = true;
    hold_.take();
    startPosition = pointer();
    CalculatepATH();
    ShowPath();
    return;
  }
  pressOnUi_ = false;
  if (aiming) release();
}

void BallController::release() {
  const Vec2 m = pointer();
  aiming = false;
  if (!indeadzone(m) && !Inrelease(m)) launch(OttieniForza(m));
  HidePath();
  hold_.giveBack();
}

void BallController::launch(Vec2 force) {
  if (rb) rb->setKinematic(false);
  if (coll) coll->setEnabled(true);
  shoot = true;
  // A force held for one physics step, not an impulse: the dots are worked out the same way.
  if (rb) rb->addForce(force);
  // The ball's own sound, where the scene gives it one, goes with it.
  if (AudioSource* whoosh = getComponent<AudioSource>()) whoosh->play();
}

bool BallController::indeadzone(Vec2 mouse) const {
  return std::abs(startPosition.x - mouse.x) <= deadSense && std::abs(startPosition.y - mouse.y) <= deadSense;
}

bool BallController::Inrelease(Vec2 mouse) const { return mouse.x <= kLeftEdge; }

Vec2 BallController::OttieniForza(Vec2 mouse) const { return (startPosition - mouse) * power; }

Vec2 BallController::PathPoint(Vec2 startP, Vec2 vel, float t) const {
  // The world's gravity as it is, not scaled by the body's own gravity scale.
  return startP + vel * t + 0.5f * world().physics().gravity * t * t;
}

void BallController::CalculatepATH() {
  // The physics gives a body of no mass the smallest one it takes; so do the dots.
  const float mass = std::max(rb ? rb->mass : 1.0f, kLightestMass);
  // The velocity one physics step of the launch force gives the body.
  const Vec2 velocity = OttieniForza(pointer()) * Clock::kFixedStep / mass;
  const Vec3 ball = transform().position();
  for (std::size_t i = 0; i < Path.size(); ++i) {
    if (dotRenderers_[i]) dotRenderers_[i]->setEnabled(true);
    GameObject* dot = Path[i].get();
    if (!dot) continue;
    const Vec2 at = PathPoint({ball.x, ball.y}, velocity, static_cast<float>(i) / kDotsPerSecond);
    dot->transform().setPosition({at.x, at.y, kDotDepth});
  }
}

void BallController::ShowPath() { showDots(true); }

void BallController::HidePath() { showDots(false); }

void BallController::showDots(bool shown) {
  for (const Ref<Renderer>& renderer : dotRenderers_)
    if (renderer) renderer->setEnabled(shown);
}

}  // namespace mh
