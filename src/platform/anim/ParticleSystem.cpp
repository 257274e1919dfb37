/*
 * Emits, moves and draws the particles of one emitter. Enabling it registers it with the
 * ParticleSystems service, which calls simulate each frame: that ages and retires the live
 * particles, then works out births from the rate and the bursts, which all go through emitOne.
 * play and stop only switch emission and leave particles_ alone. collectDraw reads that same list
 * and turns it into a single triangle mesh, coloured by age.
 */
#include "platform/anim/ParticleSystem.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "platform/anim/ParticleSystems.h"
#include "platform/render/DrawList.h"
#include "platform/render/Sprite.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/World.h"
#include "platform/time/Random.h"

namespace mh {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Without a sprite a particle is a small disc of this many sides.
constexpr int kDiscSides = 10;

// Corners of the unit disc, worked out once.
const std::array<Vec2, kDiscSides>& discCorners() {
  static const std::array<Vec2, kDiscSides> corners = [] {
    std::array<Vec2, kDiscSides> c{};
    for (int s = 0; s < kDiscSides; ++s) {
      const float a = 2.0f * kPi * static_cast<float>(s) / kDiscSides;
      c[static_cast<size_t>(s)] = {std::cos(a), std::sin(a)};
    }
    return c;
  }();
  return corners;
}

// Blends alpha along with the colour channels. t is not limited here; colorAt clamps it first.
Color mix(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace

void ParticleSystem::describe(Fields<ParticleSystem>& f) {
  f.field("duration", &ParticleSystem::duration);
  f.field("looping", &ParticleSystem::looping);
  f.field("playOnAwake", &ParticleSystem::playOnAwake);
  f.field("rateOverTime", &ParticleSystem::rateOverTime);
  f.field("bursts", &ParticleSystem::bursts);
  f.field("startLifetime", &ParticleSystem::startLifetime);
  f.field("startSpeed", &ParticleSystem::startSpeed);
  f.field("speedVariation", &ParticleSystem::speedVariation);
  f.field("startSize", &ParticleSystem::startSize);
  f.field("startColor", &ParticleSystem::startColor);
  f.field("endColor", &ParticleSystem::endColor);
  f.field("gravityModifier", &ParticleSystem::gravityModifier);
  f.field("shape", &ParticleSystem::shape);
  f.field("shapeAngle", &ParticleSystem::shapeAngle);
  f.field("shapeRadius", &ParticleSystem::shapeRadius);
  f.field("maxParticles", &ParticleSystem::maxParticles);
  f.field("sprite", &ParticleSystem::sprite);
  f.method("Play", &ParticleSystem::Play);
  f.method("Stop", &ParticleSystem::Stop);
  f.method("Clear", &ParticleSystem::clear);
}

void ParticleSystem::onEnable() {
  world().service<ParticleSystems>().systems().add(*this);
  if (playOnAwake) play();
}

void ParticleSystem::onDisable() {
  // Without a current world there is no service to leave, so world() is not asked for one.
  if (World::hasCurrent()) world().service<ParticleSystems>().systems().remove(*this);
}

void ParticleSystem::play() {
  emitting_ = true;
  // Bursts count from the start of the cycle, so a burst at time 0 fires again after every play().
  cycleTime_ = 0;
  rateDebt_ = 0;
}

void ParticleSystem::stop() { emitting_ = false; }

void ParticleSystem::clear() { particles_.clear(); }

void ParticleSystem::emit(int count) {
  for (int i = 0; i < count; ++i) emitOne();
}

void ParticleSystem::simulate(float dt) {
  const float fall = kGravity * gravityModifier * dt;
  for (Particle& p : particles_) {
    // Velocity changes before position, so this step's fall already counts in this step's move.
    p.velocity.y -= fall;
    p.position += p.velocity * dt;
    p.age += dt;
  }
  // Retiring before emitting frees room under maxParticles for this step's births. Newborns are
  // first moved in the next step.
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  if (!emitting_) return;

  float from = cycleTime_;
  float to = cycleTime_ + dt;
  // The fraction of a particle is carried over. At rate 10 and dt 0.016 the debt grows by 0.16 a
  // step; the seventh step reaches 1.12, emits one and keeps 0.12. A negative rate counts as 0.
  rateDebt_ += std::max(0.0f, rateOverTime) * dt;
  const int owed = static_cast<int>(rateDebt_);
  rateDebt_ -= static_cast<float>(owed);
  emit(owed);
  // The floor lets the loop below end: with a duration of 0, `to` would never shrink.
  const float cycle = std::max(duration, 1e-3f);
  // A step may cross the end of a cycle, even several times. With duration 5, cycleTime_ 4.9 and
  // dt 0.3, bursts in [4.9, 5) fire, then `to` becomes 0.2 and those in [0, 0.2) fire.
  while (to >= cycle) {
    emitBursts(from, cycle);
    if (!looping) {
      emitting_ = false;
      cycleTime_ = cycle;
      return;
    }
    to -= cycle;
    from = 0;
  }
  emitBursts(from, to);
  cycleTime_ = to;
}

// The window is half open, so a burst on the border of two steps fires once, in the later one. A
// burst at or past the cycle's length is never reached.
void ParticleSystem::emitBursts(float from, float to) {
  for (const Vec2& b : bursts)
    if (b.x >= from && b.x < to) emit(static_cast<int>(b.y));
}

// At the cap a birth is dropped, not postponed. The order of the random draws is part of the
// result: changing it changes what a seeded run produces.
void ParticleSystem::emitOne() {
  if (static_cast<int>(particles_.size()) >= maxParticles) return;
  Vec3 offset{0, 0, 0};
  Vec3 direction{0, 1, 0};
  if (shape == EmitterShape::Cone) {
    offset.x = (Random::value() * 2.0f - 1.0f) * shapeRadius;
    const float spread = glm::radians(Random::range(-shapeAngle, shapeAngle));
    // The angle is measured from local up, so a spread of 0 flies straight along +y.
    direction = {-std::sin(spread), std::cos(spread), 0};
  } else {
    const float angle = Random::range(0.0f, 2.0f * kPi);
    // The square root spreads births evenly over the area: a draw of 0.25 gives half the radius,
    // and that inner disc holds a quarter of the area.
    const float radius = shapeRadius * std::sqrt(Random::value());
    direction = {std::cos(angle), std::sin(angle), 0};
    offset = direction * radius;
  }
  Particle p;
  p.position = transform().transformPoint(offset);
  // With a variation of 0.5 and a draw of 0.4, slower is 0.2 and a start speed of 5 becomes 4.
  const float slower = std::clamp(speedVariation, 0.0f, 1.0f) * Random::value();
  // The direction is only rotated, unlike the position, so the emitter's scale does not change the
  // speed.
  p.velocity = transform().rotation() * direction * (startSpeed * (1.0f - slower));
  // Kept above zero because colorAt divides by it.
  p.lifetime = std::max(startLifetime, 1e-3f);
  p.size = startSize;
  particles_.push_back(p);
}

Color ParticleSystem::colorAt(const Particle& p) const {
  return mix(startColor, endColor, std::clamp(p.age / p.lifetime, 0.0f, 1.0f));
}

Bounds ParticleSystem::bounds() const {
  if (particles_.empty()) return Renderer::bounds();
  // Starts from a real particle rather than zero, which would stretch the box to the world origin.
  Vec3 lo = particles_.front().position, hi = lo;
  for (const Particle& p : particles_) {
    const Vec3 half(p.size * 0.5f, p.size * 0.5f, 0);
    lo = glm::min(lo, p.position - half);
    hi = glm::max(hi, p.position + half);
  }
  return Bounds{(lo + hi) * 0.5f, hi - lo};
}

void ParticleSystem::collectDraw(DrawList& list) const {
  if (particles_.empty()) return;
  std::vector<DrawVertex> vertices;
  std::vector<std::uint32_t> indices;
  const bool textured = sprite && sprite->texture();
  // A sprite needs a quad; a disc needs its centre plus one vertex per side.
  vertices.reserve(particles_.size() * (textured ? 4 : kDiscSides + 1));
  indices.reserve(particles_.size() * (textured ? 6 : kDiscSides * 3));
  for (const Particle& p : particles_) {
    const Color c = colorAt(p);
    const float half = p.size * 0.5f;
    const Vec2 centre{p.position.x, p.position.y};
    // Indices count from the start of the shared vertex list, so each particle offsets its own by
    // this.
    const auto first = static_cast<std::uint32_t>(vertices.size());
    if (textured) {
      // v runs downwards: the lower corners take v = 1, the upper ones v = 0.
      vertices.push_back({centre + Vec2(-half, -half), {0, 1}, c});
      vertices.push_back({centre + Vec2(half, -half), {1, 1}, c});
      vertices.push_back({centre + Vec2(half, half), {1, 0}, c});
      vertices.push_back({centre + Vec2(-half, half), {0, 0}, c});
      for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(first + i);
      continue;
    }
    vertices.push_back({centre, {0, 0}, c});
    for (const Vec2& corner : discCorners()) vertices.push_back({centre + corner * half, {0, 0}, c});
    for (std::uint32_t s = 0; s < kDiscSides; ++s) {
      indices.push_back(first);
      indices.push_back(first + 1 + s);
      // The remainder closes the fan: for the last side, s = 9, it leads back to the first corner.
      indices.push_back(first + 1 + (s + 1) % kDiscSides);
    }
  }
  list.add(drawKey(), textured ? sprite->texture() : nullptr, vertices, indices);
}

}  // namespace mh
