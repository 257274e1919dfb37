// The rooms of the house sound like themselves: each plays a tune of its own, a minute or more
// of Ogg Vorbis, and nothing a child handles there answers with the house's one tap or place
// sound, nor sits in a holder whose shared sound would drown its own. In the kitchen a thing
// picked up and set down is heard as itself, whatever holds it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/KitchenFixture.h"
#include "core/audio/BgSoundController.h"
#include "core/interaction/Interactable.h"
#include "core/interaction/PlacingObjectData.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneManager.h"
#include "shell/Selections.h"
#include "support/SoundRecorder.h"

namespace mh::test {
namespace {

bool isShared(const std::shared_ptr<const AudioClip>& clip) {
  return clip && (clip->path() == "Shared/Tap" || clip->path() == "Shared/Place");
}

class RoomSounds : public InteractionTest, public ::testing::WithParamInterface<Selections::Room> {
 protected:
  TempDataFolder data{"mh-room-sounds-" + std::string(GetParam().scene)};
};

TEST_P(RoomSounds, ItsOwnLoopPlaysAndNothingAnswersWithTheSharedTapOrPlaceSound) {
  const std::string room(GetParam().scene);
  ASSERT_EQ(world.scenes().loadNow(room), std::vector<std::string>{});
  world.frame(kFrame);

  ASSERT_NE(BgSoundController::instance, nullptr);
  const AudioSource& music = *BgSoundController::instance->gameObject().getComponent<AudioSource>();
  ASSERT_TRUE(music.clip);
  EXPECT_EQ(music.clip->path(), room + "/Music");
  EXPECT_EQ(music.clip->encoding(), AudioEncoding::OggVorbis);
  EXPECT_GE(music.clip->lengthSeconds(), 60.0) << "a tune a parent can bear for a while";
  EXPECT_TRUE(music.loop && music.isPlaying());

  for (Interactable* item : world.findComponents<Interactable>(true)) {
    const std::string& name = item->gameObject().name();
    EXPECT_FALSE(isShared(item->tappingSound)) << name << " taps with " << item->tappingSound->path();
    for (const auto& clip : item->arrayOfObjectPlacedSounds)
      EXPECT_FALSE(isShared(clip)) << name << " is placed with " << clip->path();
  }
  for (PlacingObjectData* area : world.findComponents<PlacingObjectData>(true))
    for (const auto& clip : area->arrayOfObjectPlacedSounds)
      EXPECT_FALSE(isShared(clip)) << area->gameObject().name() << " sounds " << clip->path() << " for all it holds";
}

INSTANTIATE_TEST_SUITE_P(House, RoomSounds, ::testing::ValuesIn(Selections::kRooms),
                         [](const auto& p) { return std::string(p.param.scene); });

class KitchenSounds : public InteractionTest {};

// Carried by the finger from where it stands into a holder that also takes other kinds: the
// thing's own sound is heard when it is lifted and again when it settles.
TEST_F(KitchenSounds, AThingIsHeardAsItselfWhenLiftedAndWhenSetDown) {
  struct Case {
    const char* thing;
    Vec3 to;
    const char* lifted;
    const char* placed;
  };
  const Case cases[] = {
      {"Kitchen/Cupboard/Point3/Meat", {0.09f, 0.99f, 0}, "KitchenScene/MeatFlop", "KitchenScene/MeatFlop"},
      {"Kitchen/Shelf/Point1/Cup", {9.72f, 1.91f, 0}, "KitchenScene/CupClink", "KitchenScene/CupSet"},
      {"Kitchen/Table/Plate#2/Point2/Egg", {7.0f, -2.43f, 0}, "KitchenScene/EggTock", "KitchenScene/EggSet"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.thing);
    resetInteractionStatics();
    TempDataFolder folder("mh-kitchen-sounds");
    loadKitchen();
    GameObject& thing = object(c.thing);
    const Vec3 from = thing.transform().position();
    const Transform* before = thing.transform().parent();
    object("Main Camera").transform().setPosition({(from.x + c.to.x) / 2, 0, -10});
    SoundRecorder& sounds = SoundRecorder::install(world);
    const Vec3 grip = thing.getComponent<SpriteRenderer>()->bounds().center - from;
    drag(from + grip, c.to + grip);
    settle();
    EXPECT_NE(thing.transform().parent(), before) << "it went into another place";
    EXPECT_EQ(sounds.count(c.lifted), c.lifted == std::string(c.placed) ? 2 : 1);
    EXPECT_EQ(sounds.count(c.placed), c.lifted == std::string(c.placed) ? 2 : 1);
    EXPECT_EQ(sounds.count("Shared/Place") + sounds.count("Shared/Tap"), 0);
  }
}

}  // namespace
}  // namespace mh::test
