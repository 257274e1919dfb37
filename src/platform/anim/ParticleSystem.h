#pragma once
// A small CPU particle emitter drawn as a renderer: particles are born at the emitter's shape
// (a cone or a circle) over time and in bursts, fly with a start speed under gravity, and change
// colour from start to end over their life. Random draws come from the runtime's seeded source,
// so headless runs repeat exactly. Particles live in world space: moving the emitter leaves the
// ones already born where they are. Advanced by the ParticleSystems service after update.
#include <memory>
#include <vector>

#include "platform/render/Renderer.h"

namespace mh {

class Sprite;

enum class EmitterShape { Cone = 0, Circle = 1 };

struct Particle {
  Vec3 position{0, 0, 0};
  Vec3 velocity{0, 0, 0};
  float age = 0;
  float lifetime = 1;
  float size = 1;
};

class ParticleSystem : public Renderer {
 public:
  static constexpr const char* kTypeName = "ParticleSystem";
  static void describe(Fields<ParticleSystem>& f);
  static constexpr float kGravity = 9.81f;

  // --- settings (scene fields) ---
  float duration = 5.0f;  // seconds of one emission cycle
  bool looping = true;
  bool playOnAwake = true;
  float rateOverTime = 10.0f;  // particles per second
  std::vector<Vec2> bursts;    // (time in the cycle, count)
  float startLifetime = 5.0f;
  float startSpeed = 5.0f;
  float speedVariation = 0.0f;  // 0..1: each particle is up to this share slower
  float startSize = 1.0f;
  Color startColor{};
  Color endColor{};            // colour at the end of a particle's life
  float gravityModifier = 0.0f;
  EmitterShape shape = EmitterShape::Cone;
  float shapeAngle = 25.0f;    // cone: spread each side of the emitter's up, in degrees
  float shapeRadius = 1.0f;    // cone: half the width of its base; circle: its radius
  int maxParticles = 1000;
  std::shared_ptr<const Sprite> sprite;

  // --- control ---
  // Starts a new cycle (keeps the particles already alive).
  void play();
  // No new particles; the live ones finish their lives.
  void stop();
  // Removes every live particle at once (emission goes on if playing).
  void clear();
  // Emitting, or particles still alive.
  bool isPlaying() const { return emitting_ || !particles_.empty(); }
  bool isEmitting() const { return emitting_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& particles() const { return particles_; }
  // Emits `count` particles now, playing or not.
  void emit(int count);
  void Play() { play(); }
  void Stop() { stop(); }

  // One step: ages, moves and retires particles, then emits what this step owes.
  void simulate(float dt);

  Color color() const override { return startColor; }
  void setColor(Color c) override { startColor = c; }
  Bounds bounds() const override;
  const char* rendererType() const override { return kTypeName; }
  void collectDraw(DrawList& list) const override;

  void onEnable() override;
  void onDisable() override;

 private:
  void emitOne();
  void emitBursts(float from, float to);
  Color colorAt(const Particle& p) const;

  std::vector<Particle> particles_;
  bool emitting_ = false;
  float cycleTime_ = 0;
  float rateDebt_ = 0;
  bool playedOnAwake_ = false;
};

}  // namespace mh
