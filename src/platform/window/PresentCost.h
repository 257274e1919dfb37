#pragma once
// Where the window's last present() spent its time, in milliseconds: the game's own work apart
// from the graphics driver's, so a long frame can be told to be ours or the driver's.
namespace mh {

struct PresentCost {
  double collect = 0;         // gathering the frame's draw lists from the world
  double textures = 0;        // the texture cache's own work: planning, taking finished art
  double driverTextures = 0;  // in the driver: making textures and uploading their pixels
  double draw = 0;            // turning the draw lists into the renderer's triangles
  double driverPresent = 0;   // in the driver: drawing the queued triangles and showing them
  double total() const { return collect + textures + driverTextures + draw + driverPresent; }
};

}  // namespace mh
