#pragma once
// The pull-up character bar at the bottom of a room: a strip of standing points that holds the
// room's characters. Its toggle button slides it up while the camera slides down by the same
// height, and the characters grow and become draggable; a second press slides everything back.
// A character dragged over the open bar makes the others step aside, and one let go over it is
// taken back onto the nearest free point. A bar wider than the view scrolls with the finger.
#include <vector>

#include "core/camera/CameraHold.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace mh {

class Button;
class Camera;
class SpriteRenderer;
template <class C>
class Fields;

class CharacterBarController : public Component {
 public:
  static constexpr const char* kTypeName = "CharacterBarController";
  static void describe(Fields<CharacterBarController>& f);

  static inline Ref<CharacterBarController> instance;

  bool isScrollingOff = false;
  bool isCharacterPanelOpen = false;
  bool isAutoGetStandingPoints = false;
  std::vector<Ref<Transform>> arrayOfStandingPoints;
  float CharacterScalingUpFactor = 0.7f;
  float CharacterScalingDownFactor = 0.1f;
  bool MakeScalingUpFactor_CharacterScale = false;
  Ref<Transform> characterPanelTransform;
  Ref<Button> characterPanelButton;
  float ButtonYPositionWithHiddenPanel = 0;
  float ButtonYPositionWithShowingPanel = 0;
  Ref<Camera> myCamera;
  Ref<SpriteRenderer> myBarRenderer;

  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void start() override;

  // Records where the bar and the camera rest while the bar is closed.
  void CalculatePositionsData();
  // Index of the free standing point nearest to the object (taken points count as 100 away); 0
  // when there are none.
  int FindTheNearestChild_WithoutParent(Transform& objectDragged);
  // The toggle button: takes a held character in first, then opens or closes.
  void PanelButtonFunction();
  void OpenPanel();
  void ClosePanel();

 private:
  void OnTouchBegin(Vec3 mosPosition);
  void OnTouchMoved();
  void OnTouchEnded();
  void SetPanelRelatedSettings();
  int FindTheNearestChildPoint(Transform& objectDragged);
  void ScaleUpCharacter();
  void ScaleDownCharacter();

  // The characters standing in the bar, by standing point.
  std::vector<GameObject*> charactersInBar() const;
  bool barContains(Vec3 worldPoint) const;
  Vec3 pointerInWorld() const;
  // Moves the toggle button to a local height (its layout offset when it is a UI element).
  void tweenButtonY(float y, float duration);
  void setButtonInteractable(bool interactable);
  // One slide of bar, button and camera; `arrived` runs when the camera gets there.
  void slide(float barY, float buttonY, float cameraY, void (CharacterBarController::*arrived)());
  void opened();
  void closed();
  // ClosePanel, holding the camera still for the slide or not.
  void close(bool holdCamera);
  // Opens a gap at the standing point nearest to the held character.
  void openGapFor(GameObject& held);
  void takeIn(GameObject& character, Transform& point);

  bool stop = true;
  Vec3 location{0, 0, 0};
  bool onTouchMove = false;
  float panelHeight = 0;
  float originalPositionY = 0;
  float cameraInitPositionY = 0;
  float minimum_CameraX = 0;
  float maximum_CameraX = 0;
  Vec3 TouchStartingPosition{0, 0, 0};
  Vec3 currentTouchPosition{0, 0, 0};
  Vec3 PanelStartingPostion{0, 0, 0};
  // The running slide's hold of the camera: given back when it arrives, or when the bar goes
  // away before that.
  CameraHold cameraHold_;
};

}  // namespace mh
