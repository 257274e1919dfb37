#pragma once
// Drag-to-match, as the bedroom's shapes and the office's buttons share it: a piece named after
// its family ("Item3") follows the finger, drawn above everything while held; the moment it comes
// within the match window of its own target ("ItemShadow3") on both axes it is taken, before
// the finger lifts: it can no longer be touched, the celebration plays, each game finishes the
// match its own way and the piece joins "ItemsPick". Let go anywhere else, it jumps back to
// where it was, at its own drawing order. Added to the pieces at run time, once the title has
// gone.
#include <string>

#include "core/camera/CameraHold.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Event.h"

namespace mh {

class Renderer;

class MatchDrag : public Component {
 public:
  static constexpr const char* kContainerName = "ItemsPick";
  // The order a held piece draws at, above every other piece and the targets.
  static constexpr int kHeldOrder = 50;

  // Never set: its depth is the one the pointer's screen position is taken at.
  Vec3 screenPoint{0, 0, 0};
  Vec3 offset{0, 0, 0};
  // Raised at the end of the press, drag and release handling; nothing in the game listens.
  Event<> ActionDownEvent;
  Event<> ActionMoveEvent;
  Event<> ActionUpEvent;
  int sort = 0;

  void start() override;
  void onPointerDown() override;
  void onPointerDrag() override;
  void onPointerUp() override;
  void onDisable() override;

  // Strictly within `window` of the target on both axes; exactly `window` away is not a match.
  static bool withinWindow(Vec3 piece, Vec3 target, float window);

  // The run-time fields both games show in the state dump.
  template <class Game>
  static void describeShared(Fields<Game>& f) {
    f.template state<Vec3>("screenPoint", &Game::screenPoint);
    f.template state<Vec3>("offset", &Game::offset);
    f.template state<int>("sort", &Game::sort);
  }

 protected:
  // A numbered family of pieces and their targets ("Item" on "ItemShadow", 1 to 6).
  struct Family {
    const char* piece;
    const char* target;
    int count;
    float window;
  };
  virtual Family family() const = 0;
  // Where the piece rests: its local position when the component started (Pos or pos).
  virtual Vec3& restingPosition() = 0;
  // What the game does to the piece and its target once the drag and the collider are gone and
  // the celebration has played; then the piece moves into "ItemsPick".
  virtual void finishMatch(GameObject& piece, GameObject& target) = 0;

  // The n for which the piece's name is the family's name followed by n; 0 for none.
  int numberInFamily() const;
  Renderer* pieceRenderer() const;

 private:
  Vec3 pointerInWorld() const;
  void takeMatch(GameObject& target);

  CameraHold hold_;
};

}  // namespace mh
