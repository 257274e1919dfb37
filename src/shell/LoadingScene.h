#pragma once
// The loading screen: a bar that fills in about 1.7 s with its percentage and an icon walking
// along it; once full it fades the screen to opaque and loads the scene that the class-wide
// scene number picks from the loading table.
#include <optional>
#include <string_view>

#include "platform/core/LogOnce.h"
#include "platform/scene/Component.h"

namespace mh {

class Image;
class Text;
template <class C>
class Fields;

class LoadingScene : public Component {
 public:
  static constexpr const char* kTypeName = "LoadingScene";
  static constexpr std::string_view kSceneName = "LoadingScene";
  static void describe(Fields<LoadingScene>& f);

  Ref<Image> LoadingBar;
  float LoadingTime = 0.6f;  // fill added per second
  bool barFilled = false;
  Ref<Text> percentageText;
  Ref<Transform> iconToMove;
  float startingPosition = 0;
  float endingPosition = 0;

  static inline int SceneNumber = 0;

  // The scene the loading table names for a scene number, or none.
  static std::optional<std::string_view> sceneFor(int sceneNumber);
  // Remembers the number and loads the loading screen in the background; it goes on from there.
  static void LoadScene(int sceneNumber);

  void start() override;
  void update() override;

 private:
  void goToNextScene();
  void showProgress(float fill);
  LogOnce notes_;
};

}  // namespace mh
