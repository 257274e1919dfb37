#pragma once
// Keeps its object level with the main camera across the room: the character bar rides along
// the bottom of the view as the room pans, and scrolls within that view by its own local x.
#include "platform/scene/Component.h"

namespace mh {

template <class C>
class Fields;

class FollowCameraX : public Component {
 public:
  static constexpr const char* kTypeName = "FollowCameraX";
  static void describe(Fields<FollowCameraX>& f);

  void start() override { follow(); }
  // After the camera has panned for the frame.
  void lateUpdate() override { follow(); }

 private:
  void follow();
};

}  // namespace mh
