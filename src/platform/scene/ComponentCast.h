#pragma once
// Finding components by type, which the game does thousands of times a frame: whether a
// component of one type is also of another is found by dynamic_cast once per pair of types and
// kept, so a later ask is two reads instead of a walk through the type's bases.
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace mh {

class Component;

// A small number for each type of component, from 0 in the order they are first asked about.
// Safe from any thread.
std::uint32_t componentTypeNumber(const std::type_info& type);

// `c` as a T, or null when it is not one.
template <class T>
T* componentCast(Component* c);

}  // namespace mh
