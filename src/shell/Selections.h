#pragma once
// The room selection: five room buttons; the one pressed locks them all and fills a bar, and the
// full bar leads into the room, after an interstitial for every room but the kitchen. The back
// key goes back to the menu. A room that is not built yet keeps its button waiting: pressing it
// locks nothing and fills nothing.
#include <array>
#include <optional>
#include <string_view>

#include "platform/core/LogOnce.h"
#include "platform/scene/Component.h"

namespace mh {

template <class C>
class Fields;
class SpriteRenderer;

class Selections : public Component {
 public:
  static constexpr const char* kTypeName = "Selections";
  static void describe(Fields<Selections>& f);

  static constexpr std::string_view kSceneName = "Selection";
  // The bar is full once it is drawn wider than this; it grows by kBarGrowth a second.
  static constexpr float kFullBarWidth = 9.643055f;
  static constexpr float kBarHeight = 0.3135881f;
  static constexpr float kBarGrowth = 2.0f;
  static constexpr int kRoomCount = 5;

  struct Room {
    std::string_view scene;
    bool interstitialFirst;
  };
  // By room number: 0 bedroom, 1 washroom, 2 kitchen, 3 office, 4 gaming room.
  static constexpr std::array<Room, kRoomCount> kRooms = {{{"Bedroom", true},
                                                           {"WashroomScene", true},
                                                           {"KitchenScene", false},
                                                           {"OfficeScene", true},
                                                           {"PlayGround", true}}};

  // The room of a number, or none.
  static std::optional<Room> roomFor(int number);
  // The room of a number exists in this build.
  static bool isBuilt(int number);

  // The room chosen last.
  static inline int SceneNumber = 0;
  bool isOk = false;
  Ref<GameObject> Fill;
  bool LevelBackStop = false;

  void start() override;
  void update() override;

  // A room button: locks the five buttons and starts filling the bar toward room `num`.
  void SelectionBtn(int num);

 private:
  void lockTheButtons();
  void goToTheRoom();

  Ref<SpriteRenderer> bar_;
  bool leaving_ = false;
  // The back key was already down when the selection came: that press belongs to the room left.
  bool pressFromBefore_ = false;
  LogOnce notes_;
};

}  // namespace mh
