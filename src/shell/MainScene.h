#pragma once
// Keeps the menu's music playing on into the room selection: the music object is kept across
// scene loads, and each visit of the menu replaces the kept one with its own, which starts afresh.
#include "platform/scene/Component.h"

namespace mh {

template <class C>
class Fields;

class MainScene : public Component {
 public:
  static constexpr const char* kTypeName = "MainScene";
  static void describe(Fields<MainScene>& f);

  // Scene data: the scene's music object.
  Ref<GameObject> bgMusicInstance;

  // The music object kept across loads now.
  static inline Ref<GameObject> BgMusic;

  void awake() override;
  void start() override;
};

}  // namespace mh
