#pragma once
// Opening a web or store link. Headless runs (the default) only record and log the link, so
// tests and scripted runs never start a browser; the windowed driver hands links to the system.
#include <string>
#include <string_view>
#include <vector>

namespace mh {

class LinkOpener {
 public:
  enum class Mode { Record, System };

  static void setMode(Mode mode);
  static void open(std::string_view url);
  // Every link asked for since the last clear, in order, whatever the mode.
  static const std::vector<std::string>& openedLinks();
  static void clearOpenedLinks();
};

// The backend's way to open a link in the system's browser or store; false if it could not.
bool openLinkWithSystem(const std::string& url);

}  // namespace mh
