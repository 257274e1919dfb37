#pragma once
// Object paths: the names from the root joined with "/", where a later sibling of the same name
// gets "#2", "#3", ... ("Room/Shelf/Point1", "Room/Cup#2").
#include <string>
#include <string_view>
#include <vector>

namespace mh {

class GameObject;
class World;

namespace ObjectPath {

std::string of(const GameObject& object);
// The root object or child matching the path, searching every object of the world (inactive
// ones too); nullptr when none.
GameObject* resolve(const World& world, std::string_view path);
// The same, among the given root objects only.
GameObject* resolveAmong(const std::vector<GameObject*>& roots, std::string_view path);
// The object under `from` (a relative path, no leading "/"); "" is `from` itself.
GameObject* resolveBelow(GameObject& from, std::string_view path);
// The segment of the object named `name` that is the `occurrence`-th (0-based) of that name
// among its siblings: "B", then "B#2", "B#3", ...
std::string segment(const std::string& name, int occurrence);
// Splits "A/B#2/C" into {"A", "B#2", "C"}.
std::vector<std::string_view> split(std::string_view path);
// "B#2" -> name "B", index 1 (zero-based among same-named siblings).
void parseSegment(std::string_view segment, std::string_view& name, int& index);

}  // namespace ObjectPath
}  // namespace mh
