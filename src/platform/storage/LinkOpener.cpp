/*
 * Passes a link to the gate when one is set, otherwise opens it at once; opening records it and
 * then logs it or hands it to the system, by mode. Mode, gate and history share one static state
 * for the whole process, with no lock around it.
 */
#include "platform/storage/LinkOpener.h"

#include <utility>

#include "platform/core/Log.h"

namespace mh {
namespace {

struct LinkState {
  LinkOpener::Mode mode = LinkOpener::Mode::Record;
  LinkOpener::Gate gate;
  std::vector<std::string> opened;
};

LinkState& state() {
  static LinkState s;
  return s;
}

void openNow(const std::string& url) {
  LinkState& s = state();
  // Recorded before the system is asked, so a link that fails to open is listed too.
  s.opened.push_back(url);
  if (s.mode == LinkOpener::Mode::Record) {
    Log::info("Open link: " + url);
  } else if (!openLinkWithSystem(url)) {
    Log::error("Cannot open link: " + url);
  }
}

}  // namespace

void LinkOpener::setMode(Mode mode) { state().mode = mode; }

void LinkOpener::open(std::string_view url, std::function<void()> afterOpening) {
  std::string link(url);
  // Holds its own copy of the link, because a gate may call this after open() has returned and the
  // caller's view has expired.
  auto openIt = [link, afterOpening = std::move(afterOpening)] {
    openNow(link);
    if (afterOpening) afterOpening();
  };
  // A copy: the gate may replace itself while it decides.
  if (const Gate gate = state().gate)
    gate(link, std::move(openIt));
  else
    openIt();
}

void LinkOpener::setGate(Gate gate) { state().gate = std::move(gate); }

bool LinkOpener::hasGate() { return static_cast<bool>(state().gate); }

const std::vector<std::string>& LinkOpener::openedLinks() { return state().opened; }

void LinkOpener::clearOpenedLinks() { state().opened.clear(); }

}  // namespace mh
