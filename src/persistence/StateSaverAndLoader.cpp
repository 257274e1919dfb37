#include "persistence/StateSaverAndLoader.h"

#include <unordered_map>

#include "characters/CharacterBarController.h"
#include "characters/CharacterManager.h"
#include "core/camera/CameraController.h"
#include "core/interaction/Interactable.h"
#include "core/interaction/ItemMover.h"
#include "core/interaction/PlacingObjectData.h"
#include "objects/LockerObject.h"
#include "objects/ObjectGenerator.h"
#include "objects/StateChangerObject.h"
#include "objects/SwitcherObject.h"
#include "persistence/LevelDataFile.h"
#include "persistence/LevelDataMatch.h"
#include "persistence/LooksFile.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"
#include "platform/skeleton/SpriteMeshRenderer.h"
#include "platform/storage/Storage.h"
#include "platform/tween/TweenManager.h"

namespace mh {
namespace {

constexpr float kLoadDelay = 1.0f;
// Chains of motions longer than this (one that starts itself again for ever) are left where
// they stand after that many steps.
constexpr int kSettleRounds = 8;

// Empty for a null array, which a record may hold where its list is empty.
template <class T>
const std::vector<T>& entries(const std::optional<std::vector<T>>& array) {
  static const std::vector<T> kNone;
  return array ? *array : kNone;
}

int looksOf(const StateChangerObject* changer) {
  if (!changer) return 0;
  return static_cast<int>(changer->isSpriteBased ? changer->arrayOfSpritesToChangeWith.size()
                                                 : changer->arrayOfAnimatioinClips.size());
}

// The layer the object draws in: its first shown sprite's, or else its first sprite mesh's.
std::optional<std::string> sortingLayerOf(GameObject& o) {
  if (const auto* sprite = o.getComponentInChildren<SpriteRenderer>()) return sprite->sortingLayerName();
  if (const auto* mesh = o.getComponentInChildren<SpriteMeshRenderer>(true)) return mesh->sortingLayerName();
  return std::nullopt;
}

}  // namespace

void StateSaverAndLoader::describe(Fields<StateSaverAndLoader>& f) {
  f.field("arrayOfObjectStateToSave", &StateSaverAndLoader::arrayOfObjectStateToSave);
  f.field("arrayOfPlacingObjectsToRefresh", &StateSaverAndLoader::arrayOfPlacingObjectsToRefresh);
  f.field("arrayOfGeneratorsObjects", &StateSaverAndLoader::arrayOfGeneratorsObjects);
  f.field("arrayOfSwitcherObjects", &StateSaverAndLoader::arrayOfSwitcherObjects);
  f.field("arrayOfStateChangerObjects", &StateSaverAndLoader::arrayOfStateChangerObjects);
  f.field("arrayOfAllObjects", &StateSaverAndLoader::arrayOfAllObjects);
  f.field("arrayOfInteractableForInitStoringOrder", &StateSaverAndLoader::arrayOfInteractableForInitStoringOrder);
  f.state("savingFileName", &StateSaverAndLoader::savingFileName);
  f.state("pathName", &StateSaverAndLoader::pathName);
  f.state("myCamera", &StateSaverAndLoader::myCamera);
  f.classWide("instance", &StateSaverAndLoader::instance);
}

void StateSaverAndLoader::awake() {
  instance = ref<StateSaverAndLoader>();
  // The things are known by their paths as the scene builds them, before anything has moved.
  looks_.collect(arrayOfObjectStateToSave);
}

// ---------------------------------------------------------------------------------------------
// Set-up

void StateSaverAndLoader::start() {
  if (Camera* camera = world().mainCamera()) myCamera = camera->ref<Camera>();
  findTheSaveFile();
  Log::info("Saving Path Name = " + pathName);
  // The file is read now rather than after the wait, so that a file the room cannot use makes a
  // first visit at once, sorted and settled before the first frame like any other.
  std::error_code error;
  if (std::filesystem::exists(pathName, error)) {
    if (std::optional<MyLevelData> record = readUsableRecord()) {
      startRoutine(LoadTheState(std::move(*record), readUsableLooks()));
      return;
    }
  }
  firstVisit();
}

void StateSaverAndLoader::findTheSaveFile() {
  savingFileName = world().scenes().activeSceneName();
  pathName = levelDataPath(Storage::dataFolder(), savingFileName).string();
  looksPathName_ = looksPath(Storage::dataFolder(), savingFileName).string();
}

std::optional<MyLevelData> StateSaverAndLoader::readUsableRecord() {
  LevelDataLoad load = loadLevelData(pathName);
  if (load.status == LevelDataLoad::Status::NoFile) return std::nullopt;
  if (load.status == LevelDataLoad::Status::Unreadable) {
    Log::info("The saved state of " + savingFileName + " cannot be read (" + load.reason +
              "); the room starts as on a first visit");
    return std::nullopt;
  }
  SaverListSizes lists{arrayOfObjectStateToSave.size(), arrayOfAllObjects.size(), arrayOfGeneratorsObjects.size(),
                       arrayOfSwitcherObjects.size(), {}};
  for (const Ref<StateChangerObject>& changer : arrayOfStateChangerObjects)
    lists.stateChangerLooks.push_back(looksOf(changer.get()));
  if (std::optional<std::string> mismatch = levelDataMismatch(load.record, lists)) {
    Log::info("The saved state of " + savingFileName + " does not fit the room (" + *mismatch +
              "); the room starts as on a first visit");
    return std::nullopt;
  }
  return std::move(load.record);
}

std::optional<LooksRecord> StateSaverAndLoader::readUsableLooks() {
  // A room saved before its looks were kept, or one that keeps none, has no file: nothing to show.
  LooksLoad load = loadLooks(looksPathName_);
  if (load.status == LooksLoad::Status::NoFile) return std::nullopt;
  const std::optional<std::string> mismatch =
      load.status == LooksLoad::Status::Unreadable ? std::optional<std::string>(load.reason) : looks_.mismatch(load.record);
  if (mismatch) {
    Log::info("The saved looks of " + savingFileName + " cannot be used (" + *mismatch +
              "); the room shows its own looks");
    return std::nullopt;
  }
  return std::move(load.record);
}

void StateSaverAndLoader::firstVisit() {
  for (const Ref<Transform>& item : arrayOfInteractableForInitStoringOrder)
    if (item) ChangeMySortingOrder(*item);
  refreshPlacedObjects();
}

void StateSaverAndLoader::ChangeMySortingOrder(Transform& item) {
  const int d = Interactable::depthOrderFor(item.position().y);
  const auto sprites = item.gameObject().getComponentsInChildren<SpriteRenderer>(true);
  if (!sprites.empty()) {
    const int b = sprites.front()->sortingOrder();
    for (SpriteRenderer* r : sprites) {
      r->setSortingLayerName("Default");
      r->setSortingOrder(d + (r->sortingOrder() - b));
    }
  }
  const auto meshes = item.gameObject().getComponentsInChildren<SpriteMeshRenderer>(true);
  if (!meshes.empty()) {
    const int b = meshes.front()->sortingOrder();
    for (SpriteMeshRenderer* r : meshes) {
      r->setSortingLayerName("Default");
      r->setSortingOrder(r->sortingOrder() + (d - b));
    }
  }
}

void StateSaverAndLoader::refreshPlacedObjects() {
  for (const Ref<PlacingObjectData>& area : arrayOfPlacingObjectsToRefresh) {
    if (!area) continue;
    for (Interactable* item : area->gameObject().getComponentsInChildren<Interactable>())
      if (item->isActiveAndEnabled()) item->InteractedWith();
  }
}

// ---------------------------------------------------------------------------------------------
// Saving

bool StateSaverAndLoader::SaveTheState() {
  Log::info("State is Saving,...");
  if (pathName.empty()) findTheSaveFile();
  const WriteStatus written = saveLevelData(pathName, recordTheState());
  if (!written.ok()) {
    // The looks are not written either, so the two files stay a pair.
    std::error_code error;
    const bool kept = std::filesystem::exists(pathName, error);
    Log::error(std::string("State could not be saved; ") +
               (kept ? "the last saved state stays: " : "the room has no saved state: ") + written.error);
    return false;
  }
  return saveTheLooks();
}

bool StateSaverAndLoader::saveTheLooks() {
  if (looks_.empty()) return true;
  const WriteStatus written = saveLooks(looksPathName_, looks_.record());
  if (!written.ok()) {
    Log::error("The looks could not be saved; the last saved looks stay: " + written.error);
    return false;
  }
  return true;
}

MyLevelData StateSaverAndLoader::recordTheState() {
  MyLevelData record(static_cast<std::int32_t>(arrayOfObjectStateToSave.size()),
                     static_cast<std::int32_t>(arrayOfAllObjects.size()),
                     static_cast<std::int32_t>(arrayOfGeneratorsObjects.size()),
                     static_cast<std::int32_t>(arrayOfSwitcherObjects.size()),
                     static_cast<std::int32_t>(arrayOfStateChangerObjects.size()));
  // First what leaving changes: a thing still in the hand put back (before the bar and the
  // cupboards close over it), the characters back in the bar, the cupboards' contents locked,
  // and what still glides or falls at rest.
  putBackTheHeldObject();
  closeTheCharacterBar();
  lockTheLockers();
  settleMovingObjects();

  std::unordered_map<const Transform*, std::int32_t> firstIndex;
  for (std::size_t i = 0; i < arrayOfAllObjects.size(); ++i)
    firstIndex.try_emplace(arrayOfAllObjects[i].get(), static_cast<std::int32_t>(i));
  for (std::size_t i = 0; i < arrayOfAllObjects.size(); ++i) {
    const Transform* t = arrayOfAllObjects[i].get();
    serializationInfo& link = (*record.arrayOfStructure)[i];
    link.childIndex = t ? firstIndex.at(t) : static_cast<std::int32_t>(i);
    const auto parent = t && t->parent() ? firstIndex.find(t->parent()) : firstIndex.end();
    link.parentIndex = parent != firstIndex.end() ? parent->second : -1;
  }

  for (std::size_t i = 0; i < arrayOfObjectStateToSave.size(); ++i) {
    Interactable* o = arrayOfObjectStateToSave[i].get();
    if (!o) continue;
    const Vec3 at = o->transform().localPosition();
    (*record.arrayOfPositionsX)[i] = at.x;
    (*record.arrayOfPositionsY)[i] = at.y;
    (*record.arrayOfPositionsZ)[i] = at.z;
    (*record.arrayOfLocalScaleX)[i] = o->transform().localScale().x;
    (*record.arrayOfBaseSortingOrder)[i] = o->GetLowesetSortingOrder();
    (*record.arrayOfSortingLayerName)[i] = sortingLayerOf(o->gameObject());
    (*record.arrayOfIsAllowToDrag)[i] = o->isAllowToDrag;
    (*record.arrayOfActiveStatus)[i] = o->gameObject().activeSelf();
  }

  for (std::size_t i = 0; i < arrayOfGeneratorsObjects.size(); ++i)
    if (const ObjectGenerator* g = arrayOfGeneratorsObjects[i].get()) (*record.arrayOfGeneratorObjectUsed)[i] = g->currentIndexToActive;
  for (std::size_t i = 0; i < arrayOfSwitcherObjects.size(); ++i)
    if (const SwitcherObject* s = arrayOfSwitcherObjects[i].get()) (*record.arrayOfSwitcherObjectsUsed)[i] = s->touchCount;
  for (std::size_t i = 0; i < arrayOfStateChangerObjects.size(); ++i)
    if (const StateChangerObject* c = arrayOfStateChangerObjects[i].get()) (*record.arrayOfStateChangerObjectsUsed)[i] = c->touchCount;

  if (myCamera) record.CameraX = myCamera->transform().position().x;
  return record;
}

void StateSaverAndLoader::closeTheCharacterBar() {
  CharacterBarController* bar = CharacterBarController::instance.get();
  if (!bar) {
    notes_.info("This room has no character bar; the save goes on without closing it");
    return;
  }
  // Its first steps run at once, so the characters in it are saved as not draggable. It holds
  // the camera until its slide ends, which a room being left never sees: the hold is class-wide
  // and would keep the next room from panning, so it is left as it was.
  const bool cameraHeld = CameraController::stop;
  bar->ClosePanel();
  CameraController::stop = cameraHeld;
}

void StateSaverAndLoader::putBackTheHeldObject() {
  // Where it would have been let go is unknown, and saved as it is it would come back floating in
  // the drag layer above everything. Dropped where nothing takes it, a thing goes back to its
  // start; so it is saved there.
  // A character goes back as its own release would put it, before the bar closes: the point it
  // was taken from may hold a neighbour that stepped aside, and the closing bar shrinks and
  // locks only those standing in it.
  GameObject* held = ItemMover::selectedItem.get();
  if (!held) return;
  if (auto* character = held->getComponent<CharacterManager>()) {
    character->PutBackFromHand();
  } else if (auto* item = held->getComponent<Interactable>()) {
    item->ResetMe();
  }
}

void StateSaverAndLoader::settleMovingObjects() {
  // Saved half-way, a fall would come back in mid-air and still on the drag layer, since its
  // landing is what sorts it; so the motions are taken to their end first. A motion whose end
  // starts the next (a jug that tips, pours and goes home) is followed to its last step, a few
  // rounds at most, so nothing is saved half-way through it and left unable to move.
  for (int round = 0; round < kSettleRounds; ++round) {
    int ended = 0;
    for (const Ref<Interactable>& item : arrayOfObjectStateToSave)
      if (item) ended += world().tweens().complete(item->gameObject());
    if (ended == 0) return;
  }
}

void StateSaverAndLoader::lockTheLockers() {
  for (LockerObject* locker : world().findComponents<LockerObject>()) locker->LockObjects();
}

// ---------------------------------------------------------------------------------------------
// Loading

Routine StateSaverAndLoader::LoadTheState(MyLevelData record, std::optional<LooksRecord> looks) {
  Log::info("State is Loading,...");
  co_await wait(kLoadDelay);
  // A file taken away meanwhile restores nothing, and the room stays as authored.
  std::error_code error;
  if (!std::filesystem::exists(pathName, error)) co_return;
  apply(record);
  // Before the refresh, so what settles again does so in the look it comes back with (a cloth
  // with the collider of its folded pattern).
  if (looks) looks_.show(*looks);
  refreshPlacedObjects();
}

bool StateSaverAndLoader::restoreNow() {
  std::optional<MyLevelData> record = readUsableRecord();
  if (!record) return false;
  apply(*record);
  if (std::optional<LooksRecord> looks = readUsableLooks()) looks_.show(*looks);
  refreshPlacedObjects();
  return true;
}

void StateSaverAndLoader::apply(const MyLevelData& record) {
  applyParentLinks(entries(record.arrayOfStructure));
  if (myCamera) {
    const Vec3 at = myCamera->transform().position();
    myCamera->transform().setPosition({record.CameraX, at.y, at.z});
  }
  const auto& generated = entries(record.arrayOfGeneratorObjectUsed);
  for (std::size_t i = 0; i < arrayOfGeneratorsObjects.size(); ++i)
    if (ObjectGenerator* g = arrayOfGeneratorsObjects[i].get()) g->currentIndexToActive = generated[i];
  applyTapCounts(record);
  applyObjects(record);
}

void StateSaverAndLoader::applyParentLinks(const std::vector<serializationInfo>& links) {
  for (const serializationInfo& link : links) {
    Transform* child = arrayOfAllObjects[static_cast<std::size_t>(link.childIndex)].get();
    if (!child) continue;
    if (link.parentIndex == -1) {
      child->setParent(nullptr, true);
    } else if (Transform* parent = arrayOfAllObjects[static_cast<std::size_t>(link.parentIndex)].get()) {
      child->setParent(parent, true);  // a link that would make a loop is refused by the transform
    }
  }
}

void StateSaverAndLoader::applyTapCounts(const MyLevelData& record) {
  // The replayed presses are not a finger on the screen: the camera's hold flag, which a press
  // raises until its release, is left as it was so the room can still be panned.
  const bool cameraHeld = CameraController::stop;
  const auto& switchedOn = entries(record.arrayOfSwitcherObjectsUsed);
  for (std::size_t i = 0; i < arrayOfSwitcherObjects.size(); ++i)
    if (SwitcherObject* s = arrayOfSwitcherObjects[i].get(); s && !switchedOn[i]) s->HandlePress();
  const auto& taps = entries(record.arrayOfStateChangerObjectsUsed);
  for (std::size_t i = 0; i < arrayOfStateChangerObjects.size(); ++i)
    if (StateChangerObject* c = arrayOfStateChangerObjects[i].get())
      for (std::int32_t k = 0; k < taps[i]; ++k) c->HandlePress();
  CameraController::stop = cameraHeld;
}

void StateSaverAndLoader::applyObjects(const MyLevelData& r) {
  const auto& xs = entries(r.arrayOfPositionsX);
  const auto& ys = entries(r.arrayOfPositionsY);
  const auto& scales = entries(r.arrayOfLocalScaleX);
  for (std::size_t i = 0; i < arrayOfObjectStateToSave.size(); ++i) {
    Interactable* o = arrayOfObjectStateToSave[i].get();
    if (!o) continue;
    o->transform().setLocalPosition({xs[i], ys[i], 0.0f});
    o->transform().setLocalScale({scales[i], scales[i], 1.0f});
  }
  const auto& orders = entries(r.arrayOfBaseSortingOrder);
  const auto& layers = entries(r.arrayOfSortingLayerName);
  const auto& draggable = entries(r.arrayOfIsAllowToDrag);
  const auto& active = entries(r.arrayOfActiveStatus);
  for (std::size_t i = 0; i < arrayOfObjectStateToSave.size(); ++i) {
    Interactable* o = arrayOfObjectStateToSave[i].get();
    if (!o) continue;
    o->isAllowToDrag = draggable[i];
    o->gameObject().setActive(active[i]);
    // Back at its saved order. One more than saved, each visit would bring every object one step
    // forward, until the oranges in the crate draw over its front; the room must come back as
    // it was left, however often it is visited. An object without renderers saved no layer; it
    // has nothing to sort either.
    o->ChangeMySortingOrderAccordingToPlace(orders[i], layers[i].value_or("Default"));
  }
}

}  // namespace mh
