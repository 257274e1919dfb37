#pragma once
// The back key in a room: the first press saves the room and goes back to the scene the room
// names; presses while that scene loads do nothing.
#include <string>

#include "platform/core/LogOnce.h"
#include "platform/scene/Component.h"

namespace mh {

template <class C>
class Fields;

class BackButtonScript : public Component {
 public:
  static constexpr const char* kTypeName = "BackButtonScript";
  static void describe(Fields<BackButtonScript>& f);

  std::string goToSceneName;

  void update() override;

 private:
  bool stop = false;
  LogOnce notes_;
};

}  // namespace mh
