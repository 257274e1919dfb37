#pragma once
// How often the log has said something since it was last cleared.
#include <string_view>

namespace mh::test {

// The captured lines that contain `part`.
int countLogged(std::string_view part);

}  // namespace mh::test
