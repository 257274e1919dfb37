/*
 * Runs a room's door from the taps sent by MainScript::OnMouseDown, which it hears only while
 * enabled. The active picture is the door's state: OnMouseDown() reads it, and lockTheDoor() and
 * openTheDoor() switch both pictures and the Next button together. Next leads to GoToNextScene(),
 * which saves, closes the curtain and leaves the load to a routine that waits first. A missing
 * sound manager, saver or curtain is noted and the door works on without it.
 */
#include "shell/DoorScripts.h"

#include "core/audio/SoundManager.h"
#include "platform/audio/AudioClip.h"
#include "core/input/MainScript.h"
#include "persistence/StateSaverAndLoader.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "shell/SplashController.h"

namespace mh {
namespace {

constexpr float kCurtainTime = 2.0f;

bool shown(const Ref<GameObject>& picture) { return picture && picture->activeSelf(); }

// False for an unset picture or one without a sprite renderer, so a tap never hits such a door.
// Only x and y are compared with the sprite's bounds; depth is ignored.
bool pictureContains(const Ref<GameObject>& picture, Vec3 world) {
  const auto* sprite = picture ? picture->getComponent<SpriteRenderer>() : nullptr;
  return sprite && sprite->bounds().contains({world.x, world.y});
}

void show(const Ref<GameObject>& o, bool visible) {
  if (o) o->setActive(visible);
}

}  // namespace

void DoorScripts::describe(Fields<DoorScripts>& f) {
  f.field("openDoor", &DoorScripts::openDoor);
  f.field("closeDoor", &DoorScripts::closeDoor);
  f.field("nextButton", &DoorScripts::nextButton);
  f.field("nextSceneName", &DoorScripts::nextSceneName);
  f.field("openingSound", &DoorScripts::openingSound);
  f.field("closingSound", &DoorScripts::closingSound);
  f.state("stop", &DoorScripts::stop);
  f.method("lockTheDoor", &DoorScripts::lockTheDoor);
  f.method("openTheDoor", &DoorScripts::openTheDoor);
}

void DoorScripts::onEnable() { MainScript::OnMouseDown.subscribe(*this, &DoorScripts::OnMouseDown); }

void DoorScripts::onDisable() { MainScript::OnMouseDown.unsubscribe(*this, &DoorScripts::OnMouseDown); }

void DoorScripts::start() {
  if (nextButton) {
    // The button may outlive the door, so the listener goes through a ref and checks it.
    nextButton->addListener([door = ref<DoorScripts>()] {
      if (door) door->GoToNextScene();
    });
  }
  // Every visit starts at a closed door, with its sound.
  lockTheDoor();
}

void DoorScripts::OnMouseDown(Vec3 mousePosition) {
  const Camera* camera = world().mainCamera();
  if (!camera) return;
  const Vec3 w = camera->screenToWorld(mousePosition);
  // Only one branch runs per tap, so the tap that opens the door can't also close it. A tap
  // outside the visible picture changes nothing.
  if (shown(closeDoor)) {
    if (pictureContains(closeDoor, w)) openTheDoor();
  } else if (pictureContains(openDoor, w)) {
    lockTheDoor();
  }
}

void DoorScripts::lockTheDoor() {
  playThroughSoundManager(closingSound);
  show(closeDoor, true);
  show(openDoor, false);
  if (nextButton) nextButton->gameObject().setActive(false);
}

void DoorScripts::openTheDoor() {
  playThroughSoundManager(openingSound);
  show(closeDoor, false);
  show(openDoor, true);
  if (nextButton) nextButton->gameObject().setActive(true);
}

void DoorScripts::GoToNextScene() {
  if (stop) return;
  // Set before anything else, so a second press can't save or load twice; isLeaving() is true from
  // here on.
  stop = true;
  if (SoundManager* sounds = SoundManager::instance.get()) sounds->PlayEffect(sounds->buttonClick);
  if (StateSaverAndLoader* saver = StateSaverAndLoader::instance.get()) {
    saver->SaveTheState();
  } else {
    notes_.info("The door leads on without saving: this room has no state saver");
  }
  if (SplashController* curtain = SplashController::instance.get()) {
    curtain->CloseSplash();
  } else {
    notes_.info("The door leads on without a curtain: this room has none");
  }
  startRoutine(loadNextSceneAfterTheCurtain());
}

Routine DoorScripts::loadNextSceneAfterTheCurtain() {
  // Gives the curtain its two seconds before the load begins; the room goes on running meanwhile.
  co_await wait(kCurtainTime);
  world().scenes().loadSceneAsync(nextSceneName);
}

void DoorScripts::playThroughSoundManager(const std::shared_ptr<const AudioClip>& clip) {
  if (SoundManager* sounds = SoundManager::instance.get()) {
    sounds->PlayEffect(clip);
  } else {
    notes_.info("The door is silent: this room has no sound manager");
  }
}

}  // namespace mh
