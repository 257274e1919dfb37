#include "persistence/LooksJson.h"

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

namespace mh {
namespace {

// Ordered, so the looks come back in the order they were written, the room's own.
using json = nlohmann::ordered_json;

nrbf::DecodeError bad(std::string message) { return nrbf::DecodeError{std::move(message)}; }

}  // namespace

std::string quotedPath(std::string_view path) {
  // At most this much of it, so a hostile path stays one short line; escaped as JSON, so no
  // character of it can start a line of its own in the log.
  constexpr std::size_t kQuotedLength = 80;
  const bool cut = path.size() > kQuotedLength;
  const std::string shown = json(std::string(path.substr(0, kQuotedLength))).dump(-1, ' ', false, json::error_handler_t::replace);
  return cut ? shown + "..." : shown;
}

std::string looksToJson(const LooksRecord& record) {
  json looks = json::object();
  for (const SavedLook& saved : record.looks) looks[saved.path] = saved.look;
  json root;
  root["version"] = kLooksVersion;
  root["looks"] = std::move(looks);
  // A name that is not UTF-8 cannot be written as it is; replaced, it names no thing on reading,
  // and the reader says so, where an exception here would lose the whole save.
  return root.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
}

nrbf::Parsed<LooksRecord> looksFromJson(std::string_view text) {
  if (text.size() > kLargestLooksFile)
    return bad("larger than the " + std::to_string(kLargestLooksFile) + " bytes a record of looks may be");
  const json::parser_callback_t shallow = [](int depth, json::parse_event_t, json&) { return depth <= kLooksJsonDepth; };
  const json root = json::parse(text, shallow, false);
  if (root.is_discarded()) return bad("not JSON");
  if (!root.is_object()) return bad("not a record of looks");
  const auto version = root.find("version");
  if (version == root.end() || !version->is_number_integer()) return bad("no version number");
  // Only 1 itself reads as 1: an unsigned number past the signed range turns negative here.
  if (version->get<std::int64_t>() != kLooksVersion) return bad("version " + version->dump() + ", not one this game reads");
  const auto looks = root.find("looks");
  if (looks == root.end() || !looks->is_object()) return bad("no looks");

  LooksRecord record;
  record.looks.reserve(looks->size());
  for (const auto& [path, look] : looks->items()) {
    // 2.0 or true may be meant as a number, but the game never writes them: not its record.
    if (!look.is_number_integer()) return bad("the look of " + quotedPath(path) + " is not a whole number");
    if (look.is_number_unsigned() && look.get<std::uint64_t>() > std::numeric_limits<std::int64_t>::max())
      return bad("the look of " + quotedPath(path) + " is " + look.dump() + ", beyond any look");
    record.looks.push_back({path, look.get<std::int64_t>()});
  }
  return record;
}

}  // namespace mh
