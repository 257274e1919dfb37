#include "platform/storage/LinkOpener.h"

#include "platform/core/Log.h"

namespace mh {
namespace {

struct LinkState {
  LinkOpener::Mode mode = LinkOpener::Mode::Record;
  std::vector<std::string> opened;
};

LinkState& state() {
  static LinkState s;
  return s;
}

}  // namespace

void LinkOpener::setMode(Mode mode) { state().mode = mode; }

void LinkOpener::open(std::string_view url) {
  LinkState& s = state();
  s.opened.emplace_back(url);
  if (s.mode == Mode::Record) {
    Log::info("Open link: " + std::string(url));
  } else if (!openLinkWithSystem(s.opened.back())) {
    Log::error("Cannot open link: " + std::string(url));
  }
}

const std::vector<std::string>& LinkOpener::openedLinks() { return state().opened; }

void LinkOpener::clearOpenedLinks() { state().opened.clear(); }

}  // namespace mh
