#pragma once
// The gaming room's toys, one component class for all of them; the toy's object name says what
// a press does: the hanging plane spins its propeller and swings on its string, the two rod toys
// and the boxing bag swing, and the computer screen shows its next picture. A swinging toy
// ignores presses until its swing has ended back where it began.
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "core/camera/CameraHold.h"
#include "platform/scene/Component.h"

namespace mh {

class Sprite;
template <class C>
class Fields;

class GamingRoom : public Component {
 public:
  static constexpr const char* kTypeName = "GamingRoom";
  static void describe(Fields<GamingRoom>& f);

  static constexpr const char* kPlane = "Plane";
  static constexpr const char* kRodPicker1 = "RodPicker1";
  static constexpr const char* kRodPicker2 = "RodPicker2";
  static constexpr const char* kBoxingBag = "BoxingBag";
  static constexpr const char* kScreen = "CamputerScreen1";
  // How far the propeller turns on each press, whole turns included.
  static constexpr float kPropellerTurn = 2550.0f;
  static constexpr float kPropellerSeconds = 0.1f;
  // The pictures the screen steps through: indexes 0 to 4, then 0 again.
  static constexpr int kPictures = 5;

  // One leg of a swing: the local angle about the screen axis it turns to, its length and how
  // many times it plays (two of the yoyo kind go there and back).
  struct Leg {
    float angle;
    float seconds;
    int loops = 1;
  };

  // Scene data: the computer screen's pictures.
  std::vector<std::shared_ptr<const Sprite>> ScreenImages;
  // Run time: the picture the next press shows.
  int PicturesCount = 0;

  void onPointerDown() override;
  void onPointerUp() override;
  void onDisable() override;

 private:
  // The swing of a toy by its name; empty for a toy that does not swing.
  static std::span<const Leg> swingOf(std::string_view toyName);
  void playSound(std::string_view objectName);
  void spinPropeller();
  // Turns `target` through leg `index` of `legs`, then the next; after the last, presses count
  // again.
  void swing(Transform& target, std::span<const Leg> legs, std::size_t index);
  void setPressable(bool pressable);
  void showNextPicture();

  CameraHold hold_;
};

}  // namespace mh
