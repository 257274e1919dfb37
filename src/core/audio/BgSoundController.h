#pragma once
// Keeps one background-music object alive across scene changes: the first one met survives
// every load, copies placed in later scenes remove themselves after handing it their own tune
// (so each room sounds like itself). A kept one that is being destroyed (the menu replaces its
// music on each visit) hands the place to the next one met.
#include "platform/scene/Component.h"

namespace mh {

template <class C>
class Fields;

class BgSoundController : public Component {
 public:
  static constexpr const char* kTypeName = "BgSoundController";
  static void describe(Fields<BgSoundController>& f);

  static inline Ref<BgSoundController> instance;
  static BgSoundController* Instance() { return instance.get(); }

  void awake() override;

 private:
  void handMyTuneTo(BgSoundController& kept);
};

}  // namespace mh
