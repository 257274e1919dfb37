#pragma once
// What the scene loader accepts, so that a damaged or hostile scene or template file ends as a
// message instead of a crash, a stack overflow or gigabytes of objects. Each limit is far above
// what a room needs; the reasons are beside them.
#include <cstddef>

namespace mh::SceneLimits {

// A scene or template file is read whole; a room is about 30 kB, so this only stops a huge or
// endless file (a device, a pipe) from filling the memory.
inline constexpr std::size_t kMaxFileBytes = 16u * 1024u * 1024u;

// JSON lists and objects inside each other. Printing, copying and freeing a JSON value recurse
// once per level, so a file of 50,000 "[" would overflow the stack; a room nests about 20 deep.
inline constexpr int kMaxJsonDepth = 256;

// Objects inside each other in the built tree, children and placed templates alike. Reading,
// building, activating and drawing walk the tree recursively; rooms nest about 6 deep and a
// character's bones about 15.
inline constexpr int kMaxObjectDepth = 100;

// Objects one scene (or one template made at run time) may build, template copies included:
// templates that place each other twice per level would otherwise turn a 2 kB file into
// millions of objects. A room has about a hundred.
inline constexpr int kMaxObjects = 50000;

// Components one scene may build, counted the same way: a template object of ten thousand
// components placed many times is as costly as that many objects. A room has a few hundred.
inline constexpr int kMaxComponents = 100000;

// Characters of an object's name or tag: every copy of a template holds its own, so a huge name
// would multiply with the copies. The game's names are under 40.
inline constexpr std::size_t kMaxNameLength = 200;

// Messages one file gives; a file of a million mistakes says how many more there were instead
// of printing them all.
inline constexpr std::size_t kMaxMessages = 100;

// Numbers. Every number must be finite as a 32-bit float, and then within these ranges: beyond
// them it is a typing mistake, and the physics and drawing lose all precision (or overflow to
// infinity once parents scale their children).
inline constexpr double kMaxPosition = 100000.0;  // world units of a position; a room is ~20 wide
inline constexpr double kMaxScale = 1000.0;       // a local scale factor
inline constexpr double kMaxAngle = 100000.0;     // degrees of a rotation
inline constexpr double kMaxFieldNumber = 1.0e6;  // any other number a component field holds

}  // namespace mh::SceneLimits
