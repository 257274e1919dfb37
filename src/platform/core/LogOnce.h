#pragma once
// Lines that say the same thing every frame or every press (a service a scene lacks) go to the
// log the first time only, so the log keeps telling what happened instead of repeating it.
#include <string>
#include <string_view>
#include <vector>

namespace mh {

class LogOnce {
 public:
  // Logs `line` as information unless this holder has logged the same line before.
  void info(std::string_view line);
  bool hasLogged(std::string_view line) const;

 private:
  std::vector<std::string> logged_;
};

}  // namespace mh
