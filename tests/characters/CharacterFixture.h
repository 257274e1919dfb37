#pragma once
// Shared set-up for the characters' tests: small rooms from scene text with plain test figures
// (a body, two drawn arms, hands with grip points, three outfits) whose draw orders are known,
// a character bar with its toggle button, and a way to give a figure an animator with plain
// named clips.
#include <string>
#include <vector>

#include "core/KitchenFixture.h"

namespace mh {
class CharacterBarController;
class CharacterManager;
}  // namespace mh

namespace mh::test {

// A test figure at `path` (its parent's path, slash, its name) standing at `position`. Its
// pieces draw at: right arm 3, left arm 4, body 5, outfit 6, head 7. `managerFields` are extra
// JSON fields of its CharacterManager; `ownArea` gives it a placing area of its own.
struct FigureOptions {
  std::string managerFields;
  bool ownArea = false;
  float scale = 1.0f;
};
std::string figure(const std::string& path, Vec2 position, const FigureOptions& options = {});

// A trigger area at `position` (a box of `size`) with `points` points spread across it at its
// own height (none: a point-less area), drawing at order 10; `tag` and `fields` as given.
std::string placingArea(const std::string& name, Vec2 position, Vec2 size, int points, const std::string& fields = "",
                 const std::string& tag = "Untagged");
// A "Ground" strip across x0..x1 at height y.
std::string ground(const std::string& name, float y, float x0 = -10, float x1 = 10);

// A bed sheet at `path` (its parent's path, slash, its name) tagged "BedSheet", standing at
// `position`, with `patterns` patterns of which the one numbered `shown` is shown. Its picture
// draws at 5 and its patterns at 6; its collider is a 1 x 0.6 box. `fields` are extra JSON
// fields of its BedSheetChanger.
std::string bedSheet(const std::string& path, Vec2 position, int patterns, int shown, const std::string& fields = "");

// The folded looks of a test cloth's six patterns: pictures of different sizes, so a collider
// fitted to the look shown tells which one it is.
inline constexpr const char* kFoldedLooks[] = {"KitchenScene/Apple", "KitchenScene/Banana", "KitchenScene/Cup",
                                               "KitchenScene/Egg",   "KitchenScene/Apple",  "KitchenScene/Banana"};
// A folded cloth "Room/<name>" at `at` carrying pattern `holding`, folded as kFoldedLooks[holding],
// for the sheets tagged "BedSheet"; it may go into `areas` (names under Room, space separated).
// Its collider is a 0.8 x 0.8 box standing on its position.
std::string foldedCloth(const std::string& name, Vec2 at, int holding, const std::string& areas = "");

// A character bar under Room with `points` standing points 1.5 apart, starting at x = -3, and the
// figures in `figures` on its first points (their paths: Room/Bar/PointN/<name>). The bar's
// sprite is 12 x 1 units; its toggle button is "Room/Canvas/BarButton".
std::string bar(int points, const std::vector<std::string>& figures, const std::string& barFields = "");

class CharacterTest : public InteractionTest {
 protected:
  void SetUp() override;
  CharacterManager& character(std::string_view path);
  CharacterBarController& theBar();
  // An animator on the figure with plain clips of these names (the first is the default).
  void giveAnimator(std::string_view path, const std::vector<std::string>& states);
  std::string stateOf(std::string_view path);
  int orderOf(std::string_view rendererPath);
  std::string layerOf(std::string_view rendererPath);
  int logCount(std::string_view line);
  // Opens the bar and waits until it is open.
  void openBar();
};

}  // namespace mh::test
