/*
 * Fades a full-screen picture in the overlay. Enabling adds a paint pass, and that pass both steps
 * the opacity and draws, so the fade moves only while the pass is being painted.
 */
#include "shell/ScreenFader.h"

#include <algorithm>

#include "platform/render/Sprite.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/World.h"
#include "platform/time/Clock.h"
#include "platform/ui/Overlay.h"

namespace mh {

void ScreenFader::describe(Fields<ScreenFader>& f) {
  f.field("FadingTexture", &ScreenFader::FadingTexture);
  f.field("FadingSpeed", &ScreenFader::FadingSpeed);
  f.field("Depth", &ScreenFader::Depth);
  f.field("FadingDirection", &ScreenFader::FadingDirection);
  f.state("a", &ScreenFader::a);
  f.method("sceneLoaded", &ScreenFader::sceneLoaded);
  f.classWide("instance", &ScreenFader::instance);
}

void ScreenFader::awake() { instance = ref<ScreenFader>(); }

void ScreenFader::onEnable() {
  world().service<OverlayLayer>().addPass(*this, [this](OverlayPainter& painter) { paint(painter); });
}

// The pass captured `this`, so it must not outlast the enabled component.
void ScreenFader::onDisable() { world().service<OverlayLayer>().removePasses(*this); }

void ScreenFader::sceneLoaded(int direction) { FadingDirection = direction; }

void ScreenFader::paint(OverlayPainter& painter) {
  const float dt = world().clock().deltaTime();
  // At the default speed of 0.8 a full fade takes 1 / 0.8 = 1.25 seconds. The clamp holds the end
  // value, so a turned fade starts moving back at once.
  a = std::clamp(a + FadingSpeed * static_cast<float>(FadingDirection) * dt, 0.0f, 1.0f);
  painter.color.a = a;
  painter.depth = Depth;
  // Drawn even when clear, as the fade has always done: nothing but the picture changes.
  painter.drawFullScreen(FadingTexture ? FadingTexture->texture() : nullptr);
}

}  // namespace mh
