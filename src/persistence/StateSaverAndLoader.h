#pragma once
// The one saver of a room scene: it writes the room's arrangement to the room's save file when
// the player leaves through the door or the back key, and puts it back one second into the next
// visit. Which objects take part is scene data: five lists of components and one of transforms.
// On a first visit it sorts the listed objects by their height instead and lets the objects on
// the listed placing areas settle. The looks of the listed things that have looks (a character's
// outfit, a bed sheet's or a folded cloth's pattern) go to a side record beside the save file,
// whose format has no place for them, and come back with it.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "persistence/LooksRecord.h"
#include "persistence/MyLevelData.h"
#include "persistence/RoomLooks.h"
#include "platform/core/LogOnce.h"
#include "platform/scene/Component.h"
#include "platform/time/Routine.h"

namespace mh {

class Camera;
class Interactable;
class ObjectGenerator;
class PlacingObjectData;
class StateChangerObject;
class SwitcherObject;
template <class C>
class Fields;

class StateSaverAndLoader : public Component {
 public:
  static constexpr const char* kTypeName = "StateSaverAndLoader";
  static void describe(Fields<StateSaverAndLoader>& f);

  static inline Ref<StateSaverAndLoader> instance;

  // Scene data.
  std::vector<Ref<Interactable>> arrayOfObjectStateToSave;
  std::vector<Ref<PlacingObjectData>> arrayOfPlacingObjectsToRefresh;
  std::vector<Ref<ObjectGenerator>> arrayOfGeneratorsObjects;
  std::vector<Ref<SwitcherObject>> arrayOfSwitcherObjects;
  std::vector<Ref<StateChangerObject>> arrayOfStateChangerObjects;
  std::vector<Ref<Transform>> arrayOfAllObjects;
  std::vector<Ref<Transform>> arrayOfInteractableForInitStoringOrder;

  // Run time.
  std::string savingFileName;
  std::string pathName;
  Ref<Camera> myCamera;

  void awake() override;
  void start() override;

  // Records the room and writes its save file and its side record of looks; false (and logged)
  // when a file could not be written, which leaves the previous one as it was.
  bool SaveTheState();

  // The record of the room as it stands, without touching the file (tests, benchmarks); it
  // closes the bar and locks the lockers first, as saving does.
  MyLevelData recordTheState();
  // Reads the save file and applies it at once, without the wait (benchmarks, tools); false when
  // there is no record the room can use.
  bool restoreNow();

 private:
  Routine LoadTheState(MyLevelData record, std::optional<LooksRecord> looks);
  // The active scene's name and its save file's path in the data folder.
  void findTheSaveFile();
  void firstVisit();
  void ChangeMySortingOrder(Transform& item);
  void refreshPlacedObjects();
  void closeTheCharacterBar();
  void lockTheLockers();
  void putBackTheHeldObject();
  void settleMovingObjects();
  // Reads the file found at start; a record the room cannot use is logged and left unread.
  std::optional<MyLevelData> readUsableRecord();
  // The same for the side record of looks; none when there is no file.
  std::optional<LooksRecord> readUsableLooks();
  bool saveTheLooks();
  void apply(const MyLevelData& record);
  void applyParentLinks(const std::vector<serializationInfo>& links);
  void applyTapCounts(const MyLevelData& record);
  void applyObjects(const MyLevelData& record);

  LogOnce notes_;
  RoomLooks looks_;
  std::string looksPathName_;
};

}  // namespace mh
