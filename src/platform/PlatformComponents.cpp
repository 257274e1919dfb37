/*
 * Fills the global component registry with the runtime's own types, one add call each. A type with
 * a shared base names that base as a second template argument, as SpriteRenderer does with
 * Renderer and Text with Graphic. The function holds no state of its own; what it adds lives in
 * the registry.
 */
#include "platform/PlatformComponents.h"

#include "platform/anim/Animator.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/BoxCollider3D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/Rigidbody3D.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/skeleton/CcdSolver.h"
#include "platform/skeleton/SpriteMeshRenderer.h"
#include "platform/tween/TweenPlayer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace mh {

void registerPlatformComponents() {
  ComponentRegistry& r = ComponentRegistry::global();
  r.add<Camera>();
  r.add<BoxCollider2D>();
  r.add<CircleCollider2D>();
  r.add<PolygonCollider2D>();
  r.add<Rigidbody2D>();
  r.add<BoxCollider3D>();
  r.add<Rigidbody3D>();
  // Renderer is added ahead of the four types that name it as their base, as Graphic is ahead of
  // Image and Text.
  r.add<Renderer>();
  r.add<SpriteRenderer, Renderer>();
  r.add<LineRenderer, Renderer>();
  r.add<Canvas>();
  r.add<RectTransform>();
  r.add<Graphic>();
  r.add<Image, Graphic>();
  r.add<Text, Graphic>();
  r.add<Button>();
  r.add<AudioSource>();
  r.add<Animator>();
  r.add<ParticleSystem, Renderer>();
  r.add<SpriteMeshRenderer, Renderer>();
  r.add<CcdSolver>();
  r.add<TweenPlayer>();
}

}  // namespace mh
