#pragma once
// The camera hold of a thing that answers a press of its own (a toy, a gate): raised on the press
// so the same finger does not also pan the scene, lowered on the release, and lowered when the
// thing goes away mid-press (leaving the scene, say), since the flag is class-wide and would keep
// the next room from panning.
namespace mh {

class CameraHold {
 public:
  void take();
  void giveBack();

 private:
  bool held_ = false;
};

}  // namespace mh
