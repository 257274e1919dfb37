// The benchmark program: the game's project data is installed first, as the game's own main does.
#include <benchmark/benchmark.h>

#include "app/MeadowHouseProject.h"

int main(int argc, char** argv) {
  mh::Project::install(mh::app::meadowHouseProject());
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
