#pragma once
// A seeded child let loose on the game: random taps, drags, flings off the edges, back-key
// presses and waits on whatever scene is running, following the scene changes they cause. After
// each settle (everything had time to come to rest, no finger down) it asks the room what must
// hold at rest and keeps what broke. A child may leave the game (the menu's exit question); the
// monkey opens it again at the scene it began in and plays on. The same seed plays the same game.
#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace mh {
class World;
}

namespace mh::app {

class HeadlessDriver;

struct MonkeyReport {
  std::uint64_t seed = 0;
  int events = 0;                      // played
  int settles = 0;                     // times the room was checked at rest
  std::vector<std::string> scenes;     // visited, in the order first seen
  std::vector<std::string> breaks;     // "after event N, SCENE: what broke"
  int quits = 0;                       // times the game was left (and opened again at its first scene)
  int returns = 0;                     // times it was brought back to its first scene (stay)

  // One line: seed, events, scenes visited, invariant breaks.
  std::string summary() const;
};

class Monkey {
 public:
  Monkey(World& world, HeadlessDriver& driver, std::uint64_t seed);

  // Plays `events` events (fewer if the game quits) and checks the room after each settle and
  // at the end.
  MonkeyReport play(int events);
  // Whether a run led away from its first scene is checked there and then brought back, so a
  // long run plays one scene instead of wandering the whole game.
  void stayInFirstScene(bool stay) { stay_ = stay; }

 private:
  void playOne();
  void tap();
  void drag();
  void fling();
  void backKey();
  void pause();
  void settleAndCheck();
  void openAgainAfterQuit();
  void comeBackIfLedAway();
  void noteScene();

  Vec2 somewhere();
  Vec2 onSomething();
  Vec2 anywhere();
  std::vector<Vec2> targets() const;
  double unit();
  float uniform(float low, float high);
  int between(int low, int high);
  bool chance(double p);

  World& world_;
  HeadlessDriver& driver_;
  std::mt19937_64 random_;
  MonkeyReport report_;
  std::set<std::string> seen_;
  std::string firstScene_;
  bool stay_ = false;
};

}  // namespace mh::app
