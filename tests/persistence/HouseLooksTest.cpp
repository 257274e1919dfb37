// Every room of the house keeps its looks across a visit: the cast in new outfits, and in the
// bedroom the sheets and folded cloths with their patterns exchanged; out through the door or
// the back key to the room selection and back in, one second later each shows the look it was
// left with, and the bedroom still holds one of each pattern.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "characters/BedSheetChanger.h"
#include "characters/CharacterManager.h"
#include "core/KitchenFixture.h"
#include "objects/ClothAttacherObjects.h"
#include "persistence/StateSaverAndLoader.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/ObjectPath.h"
#include "platform/scene/SceneManager.h"
#include "shell/DoorScripts.h"
#include "support/LogLines.h"

namespace mh::test {
namespace {

struct Way {
  const char* scene;
  bool byTheDoor;  // else the back key
};
const Way kWays[] = {{"Bedroom", true}, {"KitchenScene", false}, {"WashroomScene", true}, {"OfficeScene", false},
                     {"PlayGround", true}};

void PrintTo(const Way& way, std::ostream* out) {
  *out << way.scene << (way.byTheDoor ? ", by the door" : ", by the back key");
}

// The Next button of an open door, bottom right of the view, in screen pixels.
constexpr Vec2 kNext{1360 - 36 - 68, 36 + 68};

class HouseLooks : public InteractionTest, public ::testing::WithParamInterface<Way> {
 protected:
  void SetUp() override {
    InteractionTest::SetUp();
    Log::clear();
  }

  // Into the room, until its curtain is open and a saved visit is put back.
  void enter() {
    ASSERT_EQ(world.scenes().loadNow(GetParam().scene), std::vector<std::string>{});
    world.frame(kFrame);
    takeTheThings();
    wait(1.5f);
  }
  // The saved things that keep a look, by their paths as the scene places them.
  void takeTheThings() {
    wearers.clear();
    cloths.clear();
    for (const Ref<Interactable>& item : StateSaverAndLoader::instance->arrayOfObjectStateToSave) {
      const std::string path = ObjectPath::of(item->gameObject());
      if (auto* cloth = dynamic_cast<ClothAttacherObjects*>(item.get())) cloths[path] = cloth;
      else if (auto* wearer = dynamic_cast<CharacterRelease*>(item.get())) wearers[path] = wearer;
    }
  }
  std::map<std::string, int> looks() {
    std::map<std::string, int> out;
    for (const auto& [path, wearer] : wearers) out[path] = wearer->shownLook().value_or(-1);
    for (const auto& [path, cloth] : cloths) out[path] = cloth->currentIndexHolding;
    return out;
  }
  std::vector<int> patterns() {
    std::vector<int> all;
    for (const auto& [path, wearer] : wearers)
      if (dynamic_cast<BedSheetChanger*>(wearer)) all.push_back(wearer->currentDressNumber);
    for (const auto& [path, cloth] : cloths) all.push_back(cloth->currentIndexHolding);
    std::sort(all.begin(), all.end());
    return all;
  }

  // Each of the cast in its next outfit, as the mirror dresses; each folded cloth let go on a
  // sheet in turn, as a child's drop would, after being taken up off its shelf.
  void changeTheLooks() {
    std::vector<BedSheetChanger*> sheets;
    for (const auto& [path, wearer] : wearers) {
      if (auto* sheet = dynamic_cast<BedSheetChanger*>(wearer)) {
        sheets.push_back(sheet);
        continue;
      }
      const int n = static_cast<int>(wearer->arrayOfDress.size());
      if (n > 1) wearer->ChangeMyDressTo((wearer->shownLook().value_or(0) + 1) % n);
    }
    size_t next = 0;
    for (const auto& [path, cloth] : cloths) {
      BedSheetChanger& sheet = *sheets.at(next++ % sheets.size());
      cloth->transform().setParent(nullptr, true);
      cloth->transform().setPosition(sheet.transform().position());
      cloth->InteractedWith();
      settle();
    }
  }

  void leave() {
    if (GetParam().byTheDoor) {
      const Vec3 door = world.findComponents<DoorScripts>().front()->transform().position();
      world.mainCamera()->transform().setPosition({door.x, 0, -10});
      world.frame(kFrame);
      press(door + Vec3(0, 0.1f, 0));
      release();
      wait(0.5f);
      pressScreen(kNext);
      release();
    } else {
      world.input().pushKey(Key::Escape, true);
      world.frame(kFrame);
      world.input().pushKey(Key::Escape, false);
    }
    for (int i = 0; i < 300 && world.scenes().activeSceneName() == GetParam().scene; ++i) world.frame(kFrame);
    ASSERT_EQ(world.scenes().activeSceneName(), "Selection");
  }

  std::map<std::string, CharacterRelease*> wearers;
  std::map<std::string, ClothAttacherObjects*> cloths;
};

TEST_P(HouseLooks, LeftThroughTheDoorOrTheBackKeyTheRoomComesBackInTheLooksItWasLeftWith) {
  enter();
  ASSERT_FALSE(wearers.empty()) << "every room has its cast";
  const std::map<std::string, int> laidOut = looks();
  const std::vector<int> ownPatterns = patterns();
  changeTheLooks();
  const std::map<std::string, int> left = looks();
  ASSERT_NE(left, laidOut);
  leave();

  enter();
  EXPECT_EQ(looks(), left);
  EXPECT_EQ(patterns(), ownPatterns) << "the bedroom's patterns are exchanged, not doubled";
  for (const auto& [path, wearer] : wearers) EXPECT_EQ(wearer->currentDressNumber, left.at(path)) << path;
  for (const auto& [path, cloth] : cloths)
    EXPECT_EQ(cloth->getComponent<SpriteRenderer>()->sprite,
              cloth->arrayOfFoldedTextures.at(static_cast<size_t>(cloth->currentIndexHolding)))
        << path << " shows the folded look of the pattern it carries";
  EXPECT_EQ(countLogged("cannot be used"), 0);
  EXPECT_EQ(countLogged("could not be saved"), 0);
}

INSTANTIATE_TEST_SUITE_P(House, HouseLooks, ::testing::ValuesIn(kWays),
                         [](const auto& p) { return std::string(p.param.scene); });

}  // namespace
}  // namespace mh::test
