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
  r.add<Camera>("Camera");
  r.add<BoxCollider2D>("BoxCollider2D");
  r.add<CircleCollider2D>("CircleCollider2D");
  r.add<PolygonCollider2D>("PolygonCollider2D");
  r.add<Rigidbody2D>("Rigidbody2D");
  r.add<BoxCollider3D>("BoxCollider3D");
  r.add<Rigidbody3D>("Rigidbody3D");
  r.add<Renderer>("Renderer");
  r.add<SpriteRenderer>("SpriteRenderer", "Renderer");
  r.add<LineRenderer>("LineRenderer", "Renderer");
  r.add<Canvas>("Canvas");
  r.add<RectTransform>("RectTransform");
  r.add<Graphic>("Graphic");
  r.add<Image>("Image", "Graphic");
  r.add<Text>("Text", "Graphic");
  r.add<Button>("Button");
  r.add<AudioSource>("AudioSource");
  r.add<Animator>("Animator");
  r.add<ParticleSystem>("ParticleSystem", "Renderer");
  r.add<SpriteMeshRenderer>("SpriteMeshRenderer", "Renderer");
  r.add<CcdSolver>("CcdSolver");
  r.add<TweenPlayer>("TweenPlayer");
}

}  // namespace mh
