#include "app/Monkey.h"

#include <cstdint>

#include "app/HeadlessDriver.h"
#include "app/Script.h"
#include "core/interaction/RoomAudit.h"
#include "platform/core/ProjectSettings.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

namespace mh::app {

namespace {

// Long enough for a release, a glide onto a point, a fall to the floor and a shrink to end.
constexpr float kSettleSeconds = 1.5f;
// The finger may go this far past the screen's edges (a fling off the side, a drag off the top).
constexpr float kPastTheEdge = 100.0f;

ScriptCommand command(ScriptCommand::Kind kind, Vec2 at = {0, 0}, float seconds = 0) {
  ScriptCommand c;
  c.kind = kind;
  c.x = at.x;
  c.y = at.y;
  c.seconds = seconds;
  return c;
}

}  // namespace

std::string MonkeyReport::summary() const {
  std::string names;
  for (const std::string& s : scenes) names += (names.empty() ? "" : ", ") + s;
  return "monkey: seed " + std::to_string(seed) + ", " + std::to_string(events) + " events, " +
         std::to_string(settles) + " settles, " + std::to_string(scenes.size()) + " scene" +
         (scenes.size() == 1 ? "" : "s") + " visited (" + names + "), " + std::to_string(breaks.size()) +
         " invariant break" + (breaks.size() == 1 ? "" : "s") +
         (quits > 0 ? ", left the game " + std::to_string(quits) + (quits == 1 ? " time" : " times") : "") +
         (returns > 0 ? ", brought back " + std::to_string(returns) + (returns == 1 ? " time" : " times") : "");
}

Monkey::Monkey(World& world, HeadlessDriver& driver, std::uint64_t seed)
    : world_(world), driver_(driver), random_(seed) {
  report_.seed = seed;
}

MonkeyReport Monkey::play(int events) {
  firstScene_ = world_.scenes().activeSceneName();
  noteScene();
  for (int i = 0; i < events; ++i) {
    playOne();
    openAgainAfterQuit();
    noteScene();
    comeBackIfLedAway();
  }
  settleAndCheck();
  openAgainAfterQuit();
  return report_;
}

// The child left through the exit question; the game is opened again where the run began, so
// every event is played. What a new start of the program would clear (class-wide state) stays.
void Monkey::openAgainAfterQuit() {
  if (!world_.quitRequested()) return;
  ++report_.quits;
  world_.cancelQuit();
  world_.scenes().loadScene(firstScene_);
  driver_.seconds(kSettleSeconds);
}

// The scene a tap led to is checked at rest before the way back, so both get looked at.
void Monkey::comeBackIfLedAway() {
  if (!stay_ || world_.scenes().activeSceneName() == firstScene_) return;
  settleAndCheck();
  if (world_.quitRequested()) return;
  ++report_.returns;
  world_.scenes().loadScene(firstScene_);
  driver_.seconds(kSettleSeconds);
}

void Monkey::playOne() {
  const double roll = unit();
  if (roll < 0.35) tap();
  else if (roll < 0.65) drag();
  else if (roll < 0.80) fling();
  else if (roll < 0.83) backKey();
  else pause();
  ++report_.events;
  // Sometimes the next touch comes at once, sometimes after everything has come to rest.
  if (chance(0.25)) settleAndCheck();
  else driver_.seconds(uniform(0.0f, 0.3f));
}

void Monkey::tap() { driver_.runCommand(command(ScriptCommand::Kind::Tap, somewhere())); }

void Monkey::drag() {
  driver_.runCommand(command(ScriptCommand::Kind::Press, onSomething()));
  const int moves = between(1, 12);
  for (int i = 0; i < moves; ++i)
    driver_.runCommand(command(ScriptCommand::Kind::Move, somewhere(), uniform(0.0f, 0.3f)));
  driver_.runCommand(command(ScriptCommand::Kind::Release));
}

// A quick throw: lifted and carried far (often off the screen) in a few frames, then let go.
void Monkey::fling() {
  driver_.runCommand(command(ScriptCommand::Kind::Press, onSomething()));
  driver_.runCommand(command(ScriptCommand::Kind::Move, anywhere(), uniform(0.0f, 0.05f)));
  driver_.runCommand(command(ScriptCommand::Kind::Release));
}

void Monkey::backKey() {
  ScriptCommand key = command(ScriptCommand::Kind::Key);
  key.argument = "back";
  driver_.runCommand(key);
}

void Monkey::pause() { driver_.seconds(uniform(0.0f, 2.0f)); }

void Monkey::settleAndCheck() {
  driver_.seconds(kSettleSeconds);
  if (world_.quitRequested()) return;
  ++report_.settles;
  for (const std::string& broken : RoomAudit::brokenRules(world_))
    report_.breaks.push_back("after event " + std::to_string(report_.events) + ", " +
                             world_.scenes().activeSceneName() + ": " + broken);
}

void Monkey::noteScene() {
  const std::string& scene = world_.scenes().activeSceneName();
  if (seen_.insert(scene).second) report_.scenes.push_back(scene);
}

// Mostly on something that takes a touch, sometimes anywhere a finger can be.
Vec2 Monkey::somewhere() { return chance(0.7) ? onSomething() : anywhere(); }

Vec2 Monkey::onSomething() {
  const std::vector<Vec2> points = targets();
  if (points.empty()) return anywhere();
  return points[static_cast<std::size_t>(between(0, static_cast<int>(points.size()) - 1))];
}

Vec2 Monkey::anywhere() {
  const LogicalScreen& screen = Project::screen();
  return {uniform(-kPastTheEdge, screen.width + kPastTheEdge), uniform(-kPastTheEdge, screen.height + kPastTheEdge)};
}

// Screen points of what a finger can touch now: every enabled collider on the screen (the point
// of its object) and every button's middle.
std::vector<Vec2> Monkey::targets() const {
  std::vector<Vec2> points;
  const LogicalScreen& screen = Project::screen();
  auto onScreen = [&](Vec2 p) { return p.x >= 0 && p.x <= screen.width && p.y >= 0 && p.y <= screen.height; };
  if (const Camera* camera = world_.mainCamera())
    for (const Collider2D* c : world_.findComponents<Collider2D>()) {
      const Vec2 p(camera->worldToScreen(c->transform().position()));
      if (c->isActiveAndEnabled() && onScreen(p)) points.push_back(p);
    }
  for (const Button* b : world_.findComponents<Button>()) {
    if (!b->isActiveAndEnabled()) continue;
    if (const RectTransform* rect = b->gameObject().getComponent<RectTransform>()) {
      const UiRect r = rect->rect();
      const Vec4 middle = rect->localToCanvas() * Vec4((r.min + r.max) * 0.5f, 0.0f, 1.0f);
      points.push_back({middle.x, middle.y});
    }
  }
  return points;
}

// The standard distributions differ between standard libraries; these read the engine's bits
// directly, so one seed plays the same game with every library (native, web, other platforms).
double Monkey::unit() { return static_cast<double>(random_() >> 11) * 0x1.0p-53; }
float Monkey::uniform(float low, float high) { return low + (high - low) * static_cast<float>(unit()); }
int Monkey::between(int low, int high) {
  const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(high) - low + 1);
  return low + static_cast<int>(random_() % span);
}
bool Monkey::chance(double p) { return unit() < p; }

}  // namespace mh::app
