#pragma once
// The state dump: a stable JSON picture of the running game (scene, time, camera, stored
// settings, log, and every object with its transform, renderers and scene-settable fields) that
// tests, bug reports and outside tools read.
#include <filesystem>
#include <string>

namespace mh {
class World;
}

namespace mh::app {

std::string stateDumpText(World& world);
// Returns an error text, or empty on success.
std::string writeStateDump(World& world, const std::filesystem::path& file);

}  // namespace mh::app
