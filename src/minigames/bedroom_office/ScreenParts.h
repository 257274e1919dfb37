#pragma once
// The scene objects that the television's remote, the lamp and the computer work on, found by
// name when they are used: the click sound "Up4" and the sprites of the screens and the light.
#include <memory>
#include <string_view>
#include <vector>

namespace mh {

class Sprite;
class World;

class ScreenParts {
 public:
  // Plays the audio source of "Up4".
  static void playClick(World& world);
  // Colours the sprite of the object `name` white at `alpha`; nothing when there is none.
  static void light(World& world, std::string_view name, float alpha);
  // Shows picture `index` of `pictures` on the sprite of the object `name`, opaque; an index
  // outside the pictures only makes it opaque.
  static void showPicture(World& world, std::string_view name, const std::vector<std::shared_ptr<const Sprite>>& pictures,
                          int index);
  // The index after `index` in a round of `length` pictures: back to 0 after the last.
  static int next(int index, int length) { return index == length - 1 ? 0 : index + 1; }
};

}  // namespace mh
