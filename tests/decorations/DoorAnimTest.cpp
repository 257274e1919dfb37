/*
 * Clicks a door in a small test room and checks the DoorAnim counter together with the sprite the
 * player sees. load() builds the room, then caches the two components, which the test bodies read
 * after each press and release. A click needs both halves on the door, and opening also depends on
 * the object's name.
 */
#include "decorations/DoorAnim.h"

#include <gtest/gtest.h>

#include "core/KitchenFixture.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"

namespace mh::test {
namespace {

std::string door(const std::string& name) {
  return R"({"name": ")" + name + R"(", "components": [
      {"type": "SpriteRenderer", "sprite": "MainMenu/Door_Close", "sortingOrder": 5},
      {"type": "BoxCollider2D", "size": [1.5, 2.5]}, {"type": "DoorAnim"}]})";
}

class Door : public InteractionTest {
 protected:
  void load(const std::string& name) {
    loadScene(roomScene(door(name)));
    anim = object("Room/" + name).getComponent<DoorAnim>();
    sprite = object("Room/" + name).getComponent<SpriteRenderer>();
  }
  // Gives an empty string when no sprite is set, so a lost picture fails the comparison instead of
  // dereferencing null.
  std::string shown() const { return sprite->sprite ? sprite->sprite->path() : ""; }

  DoorAnim* anim = nullptr;
  SpriteRenderer* sprite = nullptr;
};

TEST_F(Door, EveryClickTogglesOpenAndClosedStartingWithOpen) {
  load("Door_Close");
  ASSERT_EQ(anim->CountDoor, 0);
  const struct {
    int count;
    const char* sprite;
  } afterClick[] = {{1, "MainMenu/Door_Open"}, {0, "MainMenu/Door_Close"}, {1, "MainMenu/Door_Open"},
                    {0, "MainMenu/Door_Close"}, {1, "MainMenu/Door_Open"}};
  int click = 0;
  for (const auto& expected : afterClick) {
    ++click;
    press({0, 0, 0});
    release();
    EXPECT_EQ(anim->CountDoor, expected.count) << "click " << click;
    EXPECT_EQ(shown(), expected.sprite) << "click " << click;
  }
}

TEST_F(Door, APressThatSlidesOffTheDoorIsNoClick) {
  load("Door_Close");
  press({0, 0, 0});
  // The collider is 1.5 wide, so it ends 0.75 from its centre; x = 3 is well outside when the
  // finger lifts.
  moveTo({3, 0, 0});
  release();
  EXPECT_EQ(anim->CountDoor, 0);
  EXPECT_EQ(shown(), "MainMenu/Door_Close");
}

TEST_F(Door, TheMenuDoorTemplateOpensOnItsFirstClick) {
  // The template brings its own object, so load() is not used; the lookups below need it to be
  // named Door_Close.
  loadScene(roomScene(R"({"template": "Decorations/MenuDoor"})"));
  anim = object("Room/Door_Close").getComponent<DoorAnim>();
  sprite = object("Room/Door_Close").getComponent<SpriteRenderer>();
  press({0, 0, 0});
  release();
  EXPECT_EQ(shown(), "MainMenu/Door_Open");
}

TEST_F(Door, OnlyTheObjectNamedDoorCloseOpens) {
  // Everything but the name matches the door that opens, so the name alone accounts for the
  // different result.
  load("GardenGate");
  press({0, 0, 0});
  release();
  EXPECT_EQ(anim->CountDoor, 0);
  EXPECT_EQ(shown(), "MainMenu/Door_Close");
}

}  // namespace
}  // namespace mh::test
