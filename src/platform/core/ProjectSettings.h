#pragma once
// What a game tells the runtime about itself before anything runs: its name (window title, data
// folder), the size of its logical screen and the names of its collision and sorting layers. The
// app fills one and installs it; the runtime holds no game's names of its own.
//
//   ProjectSettings p;
//   p.title = "Meadow House";
//   p.collisionLayers = {"Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI", ...};
//   Project::install(std::move(p));
#include <string>
#include <vector>

#include "platform/core/LogicalScreen.h"

namespace mh {

struct ProjectSettings {
  // The window's title.
  std::string title = "Game";
  // The platform's per-app data folder is named after these (organisation, then application).
  std::string organisation = "Game";
  std::string application = "Game";
  LogicalScreen screen;
  // Collision layers by number, at most 32; an empty name leaves a number unused. Layer 0 is
  // where objects start, layer 2 the one queries leave out unless asked.
  std::vector<std::string> collisionLayers = {"Default"};
  // Sorting layers, back to front; a name not listed (a renderer starts in "Default") draws in
  // the first.
  std::vector<std::string> sortingLayers = {"Default"};
};

namespace Project {

// Checks the settings and makes them this process's; throws std::invalid_argument naming the
// mistake (too many collision layers, a name given twice, no sorting layer, an empty screen).
void install(ProjectSettings settings);
// The installed settings, or the defaults above before any install.
const ProjectSettings& settings();
// Short for settings().screen.
const LogicalScreen& screen();

}  // namespace Project
}  // namespace mh
