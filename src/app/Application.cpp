#include "app/Application.h"

#include <iostream>

namespace mh::app {

int run(int, char**) {
  std::cerr << "meadowhouse: not ready yet\n";
  return 1;
}

}  // namespace mh::app
