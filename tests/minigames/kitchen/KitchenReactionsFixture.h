#pragma once
// A small kitchen of the reactions alone, as scene text: a pan with two points, a freezer, a
// sink, a stove's fire area, meat with its cooked overlay, the juicer jug with its lid, fruit
// slot, stream, fruit picture and juice, the glass it pours into, two fruits for it, a teapot
// and its cup, a pot with its water and a piece of wood, and the sounds they play by name.
#include <map>
#include <string>

#include "core/KitchenFixture.h"

namespace mh {
class Renderer;
}

namespace mh::test {

class KitchenReactionsTest : public InteractionTest {
 protected:
  void SetUp() override;

  // Things by the path they had when the scene started, wherever they have moved since.
  GameObject& the(std::string_view path);
  Interactable& itemOf(std::string_view path);
  PlacingObjectData& regionOf(std::string_view path);
  Vec3 at(std::string_view path) { return the(path).transform().position(); }
  Renderer& picture(std::string_view path);
  float alpha(std::string_view path);
  bool playing(std::string_view soundObject);
  bool regionOn(std::string_view path);

  static std::string scene();

 private:
  std::map<std::string, Ref<GameObject>, std::less<>> byStartPath_;
};

}  // namespace mh::test
