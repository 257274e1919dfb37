#pragma once
// The reward every mini-game plays when a task is done: one of the scene's fourteen bursts, one
// of its ten cheers and one of its eleven jingles, each drawn at random on its own. They are
// scene objects found by name when it plays ("TaskP1".."TaskP14", "Front1".."Front10",
// "Task1".."Task11"; the shared template MiniGame/Celebration holds all of them), so a scene
// that plays it holds all 35.
#include <string>

namespace mh {

class World;

class TaskCelebration {
 public:
  static constexpr int kBursts = 14;
  static constexpr int kCheers = 10;
  static constexpr int kJingles = 11;

  // Plays a burst, a cheer and a jingle; one the scene lacks is skipped and logged.
  static void play(World& world);

  // "TaskP7": a family's name followed by its number.
  static std::string nameOf(const char* family, int number);
};

}  // namespace mh
