// The game with the demo scenes' components: tests run it as a player would run the game, on
// the test asset folder beside it (the game's assets and the demo scenes).
#include "app/Application.h"
#include "demo/DemoComponents.h"

int main(int argc, char** argv) {
  mh::registerDemoComponents();
  return mh::app::run(argc, argv);
}
