#pragma once
// Opening a web or store link. Headless runs (the default) only record and log the link, so
// tests and scripted runs never start a browser; the windowed driver hands links to the system.
// A gate (the game's parental gate) may stand before every link: it is asked first and opens
// the link only when a grown-up lets it.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace mh {

class LinkOpener {
 public:
  enum class Mode { Record, System };
  // Asked before a link opens; calls `open` once it may, or never.
  using Gate = std::function<void(const std::string& url, std::function<void()> open)>;

  static void setMode(Mode mode);
  // Opens the link, through the gate when there is one; `afterOpening` runs once it has been
  // opened (at once without a gate).
  static void open(std::string_view url, std::function<void()> afterOpening = {});
  // The gate for every link from now on; an empty one lets links open at once.
  static void setGate(Gate gate);
  static bool hasGate();
  // Every link opened since the last clear, in order, whatever the mode.
  static const std::vector<std::string>& openedLinks();
  static void clearOpenedLinks();
};

// The backend's way to open a link in the system's browser or store; false if it could not.
bool openLinkWithSystem(const std::string& url);

}  // namespace mh
