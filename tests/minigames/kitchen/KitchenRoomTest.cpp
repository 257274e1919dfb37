// The kitchen as a room of the house: it hides the banner and is laid out for 85:48, and the
// picture of the garden path on its wall keeps the room as it was left and leads to the walking
// game.
#include <gtest/gtest.h>

#include <filesystem>

#include "ads/AdsTestWorld.h"
#include "ads/MobAdsNetwork.h"
#include "core/KitchenFixture.h"
#include "minigames/common/GameAspect.h"
#include "core/interaction/Interactable.h"
#include "persistence/LevelDataFile.h"
#include "persistence/StateSaverAndLoader.h"
#include "platform/render/Renderer.h"
#include "platform/ads/BannerView.h"
#include "platform/render/Camera.h"
#include "platform/scene/ObjectPath.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/Storage.h"

namespace mh::test {
namespace {

TEST(KitchenRoom, HidesTheBannerAndIsLaidOutFor85By48) {
  AdsTestWorld t;
  t.manager().InitializeAds();
  t.seconds(1.5f);
  ASSERT_TRUE(MobAdsNetwork::bannerView);
  t.manager().showBanner();
  t.world().scenes().setReadInBackground(false);
  ASSERT_EQ(t.world().scenes().loadNow("KitchenScene"), std::vector<std::string>{});
  t.seconds(0.5f);
  EXPECT_TRUE(MobAdsNetwork::bannerView->isHidden());
  EXPECT_FLOAT_EQ(t.world().mainCamera()->aspect, GameAspect::kAspect);
}

class KitchenWayToTheGame : public InteractionTest {};

TEST_F(KitchenWayToTheGame, ThePictureOnTheWallKeepsTheKitchenAndLeadsToTheWalkingGame) {
  loadKitchen();
  const Vec3 meat = object("Kitchen/Cupboard/Point3/Meat").transform().position();
  drag(meat + Vec3{0, 0.3f, 0}, {0.6f, 1.3f, 0});
  settle();
  ASSERT_NE(ObjectPath::resolve(world, "Kitchen/Cooker/Pan/Point2/Meat"), nullptr);
  const Vec3 picture = object("Kitchen/GardenPicture").transform().position();
  press(picture);
  release();
  wait(0.1f);
  EXPECT_EQ(world.scenes().activeSceneName(), "KitchenMiniGame");
  EXPECT_TRUE(std::filesystem::exists(levelDataPath(Storage::dataFolder(), "KitchenScene"))) << "saved first";
  // Back in the kitchen, the meat is on the pan again.
  ASSERT_EQ(world.scenes().loadNow("KitchenScene"), std::vector<std::string>{});
  wait(1.5f);
  EXPECT_NE(ObjectPath::resolve(world, "Kitchen/Cooker/Pan/Point2/Meat"), nullptr);
}

// A room left while the jug tips to pour is saved with the pour at its end: the jug home and both it and
// the glass free to be picked up, not stuck on the glass for every later visit.
TEST_F(KitchenWayToTheGame, LeftWhileTheJugPoursTheKitchenIsSavedWithThePourDone) {
  loadKitchen();
  pressScreen({1000, 760});
  moveScreen({488, 760});
  release();
  Interactable& jug = item("Kitchen/JuicerJug");
  object("Kitchen/JuicerJug/Juice").getComponent<Renderer>()->setColor({1, 1, 1, 1});
  wait(0.1f);
  drag({4.03f, 0.7f, 0}, {4.9f, 1.2f, 0});
  // It has arrived on the glass and is tipping over: saved now, the tip, the pour and the way
  // home are each the end of the one before.
  wait(0.4f);
  ASSERT_FALSE(jug.isAllowToDrag) << "pouring";
  ASSERT_TRUE(StateSaverAndLoader::instance->SaveTheState());
  EXPECT_TRUE(jug.isAllowToDrag);
  EXPECT_TRUE(item("Kitchen/Glass1").isAllowToDrag);
  EXPECT_EQ(jug.transform().parent(), nullptr);
  EXPECT_NEAR(jug.transform().position().x, 4.031f, 1e-4f);
  EXPECT_NEAR(jug.transform().position().y, 0.299f, 1e-4f);
}

}  // namespace
}  // namespace mh::test
