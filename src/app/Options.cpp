#include "app/Options.h"

#include <CLI/CLI.hpp>

namespace mh::app {

OptionsResult parseOptions(int argc, char** argv) {
  Options o;
  CLI::App cli{"Meadow House: a pretend-play farm house for young children.\n"
               "Also: meadowhouse save show FILE | meadowhouse save write JSON OUT"};
  cli.add_flag("--headless", o.headless, "Run without a window or sound, on a fixed 1/60 s clock");
  cli.add_option("--scene", o.scene, "Scene to start (a file in assets/scenes without .json)");
  cli.add_option("--script", o.script, "Input script for a headless run");
  cli.add_option("--dump", o.dump, "Write the state dump (JSON) here when the run ends");
  cli.add_option("--screenshot", o.screenshot, "Write a screenshot (PNG) here when the run ends");
  cli.add_option("--data-dir", o.dataDir, "Folder for save files and settings");
  cli.add_option("--assets", o.assets, "Another copy of the assets folder to use");
  auto* frames = cli.add_option("--frames", o.frames, "Frames to run after the script")->check(CLI::NonNegativeNumber);
  auto* seconds = cli.add_option("--seconds", o.seconds, "Seconds to run after the script")->check(CLI::NonNegativeNumber);
  frames->excludes(seconds);
  cli.add_option("--seed", o.seed, "Seed of the random numbers");
  cli.add_flag("--mute", o.mute, "No sound");
  try {
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    return {std::nullopt, 0, cli.help()};
  } catch (const CLI::ParseError& e) {
    return {std::nullopt, 2, std::string("meadowhouse: ") + e.what()};
  }
  if (!o.headless && (o.script || o.dump || o.screenshot || o.frames || o.seconds))
    return {std::nullopt, 2, "meadowhouse: --script, --dump, --screenshot, --frames and --seconds need --headless"};
  return {std::move(o), 0, {}};
}

}  // namespace mh::app
