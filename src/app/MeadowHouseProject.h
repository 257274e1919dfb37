#pragma once
// Meadow House as the runtime needs to know it: the names, the 1360 x 768 logical screen and the
// collision and sorting layers its scenes and components use. Installed before anything runs.
#include "platform/core/ProjectSettings.h"

namespace mh::app {

ProjectSettings meadowHouseProject();

}  // namespace mh::app
