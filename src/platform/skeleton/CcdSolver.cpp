/*
 * Each pass measures the tip, stops once it is within tolerance, and otherwise turns the joints
 * one at a time, limiting each before the next is measured. The target is read once, so a whole
 * solve aims at one fixed point. The pose lives only in the transforms, so the next call carries
 * on from where this one ended.
 */
#include "platform/skeleton/CcdSolver.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Transform.h"

namespace mh {

namespace {

// Wraps into (-180, 180]: 350 becomes -10, and -180 becomes 180.
float signedDegrees(float d) {
  d = std::remainder(d, 360.0f);
  return d <= -180.0f ? d + 360.0f : d;
}

Vec2 flat(Vec3 v) { return {v.x, v.y}; }

}  // namespace

void CcdSolver::describe(Fields<CcdSolver>& f) {
  f.field("chain", &CcdSolver::chain);
  f.field("target", &CcdSolver::target);
  f.field("iterations", &CcdSolver::iterations);
  f.field("damping", &CcdSolver::damping);
  f.field("angleLimits", &CcdSolver::angleLimits);
  f.field("tolerance", &CcdSolver::tolerance);
  f.method("Solve", &CcdSolver::Solve);
}

float CcdSolver::solve() {
  Transform* goal = target.get();
  // Zero is also the result when there is nothing to solve, so it does not prove that the target
  // was reached.
  if (!goal || chain.size() < 2) return 0.0f;
  std::vector<Transform*> bones;
  for (const auto& b : chain) {
    if (!b) return 0.0f;
    bones.push_back(b.get());
  }
  Transform& tip = *bones.back();
  const Vec2 aim = flat(goal->position());
  for (int iteration = 0; iteration < iterations; ++iteration) {
    if (glm::length(flat(tip.position()) - aim) <= tolerance) break;
    // The decrement runs before the body, so with 4 bones j is 2, 1, 0 and the tip is skipped.
    for (size_t j = bones.size() - 1; j-- > 0;) {
      Transform& joint = *bones[j];
      const Vec2 pivot = flat(joint.position());
      const Vec2 toTip = flat(tip.position()) - pivot;
      const Vec2 toAim = aim - pivot;
      if (glm::length(toTip) < 1e-6f || glm::length(toAim) < 1e-6f) continue;
      // The signed angle from cross and dot: a tip along (1, 0) and an aim along (0, 1) give
      // atan2(1, 0), a turn of +90.
      float turn = glm::degrees(std::atan2(toTip.x * toAim.y - toTip.y * toAim.x, glm::dot(toTip, toAim)));
      if (damping > 0) turn = std::clamp(turn, -damping, damping);
      // Multiplying on the left turns about the world z axis, matching the angle measured from
      // world positions.
      joint.setRotation(glm::angleAxis(glm::radians(turn), Vec3(0, 0, 1)) * joint.rotation());
      limitJoint(j, joint);
    }
  }
  return glm::length(flat(tip.position()) - aim);
}

void CcdSolver::limitJoint(size_t joint, Transform& bone) const {
  if (joint >= angleLimits.size()) return;
  const Vec2 limit = angleLimits[joint];
  if (limit.x >= limit.y) return;
  Vec3 e = bone.localEulerAngles();
  // With limits (0, 90), a local z of 350 is read as -10 and becomes 0.
  const float z = signedDegrees(e.z);
  const float limited = std::clamp(z, signedDegrees(limit.x), signedDegrees(limit.y));
  if (limited == z) return;
  e.z = limited;
  bone.setLocalEulerAngles(e);
}

}  // namespace mh
