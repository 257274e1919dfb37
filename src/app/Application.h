#pragma once
// The command line of `meadowhouse`: the windowed game, the headless driver and the save tool.

namespace mh::app {
int run(int argc, char** argv);
}
