#pragma once
// A room's button on the room selection, answering every press: a hop and a happy sound when
// the room is there, a little shake, a softer sound and a "coming soon" badge while the room is
// still being built (the selection itself leaves such a button alone).
#include <memory>
#include <string>

#include "platform/scene/Component.h"

namespace mh {

class AudioClip;
class Graphic;
template <class C>
class Fields;

class RoomButton : public Component {
 public:
  static constexpr const char* kTypeName = "RoomButton";
  static void describe(Fields<RoomButton>& f);

  // Scene data.
  std::string roomSceneName;
  Ref<GameObject> soonBadge;
  // The room's picture, drawn a little paler while the room waits.
  Ref<Graphic> picture;
  std::shared_ptr<const AudioClip> chosenSound;
  std::shared_ptr<const AudioClip> waitingSound;

  bool isBuilt = false;

  void start() override;

  // The button's answer to a press.
  void Pressed();

 private:
  void play(const std::shared_ptr<const AudioClip>& clip);
};

}  // namespace mh
