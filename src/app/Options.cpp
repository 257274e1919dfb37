/*
 * Reads the command line into Options, or into a message and an exit code when the run should end
 * at once. parseOptions() first refuses long words with a single dash, then lets the CLI library
 * fill the texts and flags, converts the numbers from RawNumbers, and last checks the combinations
 * the library was not told about. A bad number travels as a BadValue from the two number readers
 * to parseOptions(), which turns it into exit code 2.
 */
#include "app/Options.h"

#include <CLI/CLI.hpp>

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

#include "platform/core/FloatText.h"

namespace mh::app {

namespace {

// The same longest run counted in frames: the 86400 s named in the help, at 60 frames a second,
// are 5184000 frames.
constexpr int kLongestRunFrames = static_cast<int>(kLongestRunSeconds * 60);

struct BadValue {
  std::string message;
};

// Numbers are read here rather than by the parser library, so every bad value gets one short
// line that says what is allowed (the library's range message prints a 309-digit bound, its
// unsigned conversion takes -1 as 2^64 - 1).
std::uint64_t wholeNumber(const std::string& option, const std::string& text, std::uint64_t most) {
  std::uint64_t value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // from_chars stops at the first character it cannot use, so ptr != end refuses '12x'; a minus
  // sign is not accepted for an unsigned value, so '-1' fails through ec, as does a number past 64
  // bits.
  if (text.empty() || ec != std::errc() || ptr != end || value > most)
    throw BadValue{option + ": '" + text + "' is not a whole number from 0 to " + std::to_string(most)};
  return value;
}

float seconds(const std::string& option, const std::string& text) {
  double value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = fromChars(text.data(), end, value);
  // The finite check is needed beside the range: a NaN is neither below 0 nor above the limit, so
  // both comparisons would let it through.
  if (text.empty() || ec != std::errc() || ptr != end || !std::isfinite(value) || value < 0 ||
      value > kLongestRunSeconds)
    throw BadValue{option + ": '" + text + "' is not a time from 0 to " +
                   std::to_string(static_cast<int>(kLongestRunSeconds)) + " seconds"};
  return static_cast<float>(value);
}

// Long options take two dashes; a word like -headless would otherwise be read as the short
// flags -h -e -a ..., that is as a call for help that ends the run with success.
std::string singleDashWord(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view word = argv[i];
    // -h has only two characters and --seed a second dash, so both pass, as does -5 because a
    // digit follows the dash; -seed is caught.
    if (word.size() > 2 && word[0] == '-' && word[1] != '-' && !std::isdigit(static_cast<unsigned char>(word[1])))
      return std::string(word);
  }
  return {};
}

// The texts as typed; an empty optional means the option was not given, and convertNumbers() then
// leaves that field of Options alone.
struct RawNumbers {
  std::optional<std::string> frames, seconds, seed, monkey, events;
};

void convertNumbers(const RawNumbers& raw, Options& o) {
  if (raw.frames)
    o.frames = static_cast<int>(wholeNumber("--frames", *raw.frames, static_cast<std::uint64_t>(kLongestRunFrames)));
  if (raw.seconds) o.seconds = seconds("--seconds", *raw.seconds);
  // Every 64-bit value is a valid seed, so only 2^64 and above are refused for size, by from_chars
  // itself.
  constexpr std::uint64_t kAnySeed = std::numeric_limits<std::uint64_t>::max();
  if (raw.seed) o.seed = wholeNumber("--seed", *raw.seed, kAnySeed);
  if (raw.monkey) o.monkeySeed = wholeNumber("--monkey", *raw.monkey, kAnySeed);
  if (raw.events) o.events = static_cast<int>(wholeNumber("--events", *raw.events, kMostMonkeyEvents));
}

}  // namespace

OptionsResult parseOptions(int argc, char** argv, const HelpFooter& helpFooter) {
  if (std::string word = singleDashWord(argc, argv); !word.empty())
    return {std::nullopt, 2, "meadowhouse: unknown option " + word + " (long options take two dashes: -" + word + ")"};
  // The library keeps references to these fields and writes through them in parse(), so both have
  // to outlive that call.
  Options o;
  RawNumbers raw;
  CLI::App cli{"Meadow House: a pretend-play farm house for young children.\n"
               "Also: meadowhouse save show FILE | meadowhouse save write JSON OUT (see meadowhouse save --help)"};
  cli.add_flag("--headless", o.headless, "Run without a window or sound, on a fixed 1/60 s clock");
  cli.add_option("--scene", o.scene, "Scene to start (a file in assets/scenes without .json)")->type_name("NAME");
  cli.add_option("--script", o.script, "Input script for a headless run")->type_name("FILE");
  cli.add_option("--dump", o.dump, "Write the state dump (JSON) here when the run ends")->type_name("FILE");
  cli.add_option("--screenshot", o.screenshot, "Write a screenshot (PNG) here when the run ends")->type_name("FILE");
  cli.add_option("--data-dir", o.dataDir, "Folder for save files and settings")->type_name("DIR");
  cli.add_option("--assets", o.assets, "Another copy of the assets folder to use")->type_name("DIR");
  auto* frames = cli.add_option("--frames", raw.frames, "Frames to run after the script (at most 5184000)")->type_name("N");
  auto* secs = cli.add_option("--seconds", raw.seconds, "Seconds to run after the script (at most 86400)")->type_name("S");
  frames->excludes(secs);
  cli.add_option("--seed", raw.seed, "Seed of the random numbers (0 to 2^64 - 1)")->type_name("N");
  auto* monkey =
      cli.add_option("--monkey", raw.monkey, "Play seeded random taps, drags, flings, back keys and waits (headless)")
          ->type_name("SEED");
  cli.add_option("--events", raw.events, "How many the monkey plays (default 1000)")->type_name("N")->needs(monkey);
  cli.add_flag("--stay", o.stay, "The monkey checks where a tap led, then comes back to its first scene")->needs(monkey);
  cli.add_flag("--mute", o.mute, "No sound");
  cli.add_option("--ads", o.ads, "Scripted ads SDK: every load fills, fails, or fills after a long wait")
      ->check(CLI::IsMember({"fill", "fail", "slow"}));
  cli.add_option("--network", o.network, "Tell the game it is online or offline, whatever the machine is")
      ->check(CLI::IsMember({"online", "offline"}));
  // CallForHelp derives from ParseError, so its handler has to come first, or a call for help
  // would end with exit code 2. The numbers are converted only after a parse that did not throw.
  try {
    cli.parse(argc, argv);
    convertNumbers(raw, o);
  } catch (const CLI::CallForHelp&) {
    // The values read before the help call are set, so the footer can use --assets.
    if (helpFooter) cli.footer(helpFooter(o));
    return {std::nullopt, 0, cli.help()};
  } catch (const CLI::ParseError& e) {
    return {std::nullopt, 2, std::string("meadowhouse: ") + e.what()};
  } catch (const BadValue& e) {
    return {std::nullopt, 2, "meadowhouse: " + e.message};
  }
  // For the optional values this tests whether they were given, not what they hold, so --frames 0
  // needs --headless too. --events and --stay are not listed because they already need --monkey.
  if (!o.headless && (o.script || o.dump || o.screenshot || o.frames || o.seconds || o.monkeySeed))
    return {std::nullopt, 2,
            "meadowhouse: --script, --dump, --screenshot, --frames, --seconds and --monkey need --headless"};
  if (o.script && o.monkeySeed) return {std::nullopt, 2, "meadowhouse: --script and --monkey cannot be combined"};
  return {std::move(o), 0, {}};
}

}  // namespace mh::app
