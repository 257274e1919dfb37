#include "app/MeadowHouseProject.h"

namespace mh::app {

ProjectSettings meadowHouseProject() {
  ProjectSettings p;
  p.title = "Meadow House";
  p.organisation = "MeadowHouse";
  p.application = "MeadowHouse";
  // Rules written in screen pixels feel the same on every device: the view is always 85:48.
  p.screen = {1360.0f, 768.0f};
  // The first five are the layers every scene tool knows; the game's own start at 8.
  p.collisionLayers = {"Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI", "", "",
                       "InteractableObject", "Ground", "Character", "Ball"};
  p.sortingLayers = {"Default", "Character_Layer", "Drag_Layer"};
  return p;
}

}  // namespace mh::app
