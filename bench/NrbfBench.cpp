// Writing and reading the save file of a large room: 1,500 saved objects, 1,500 transforms.
#include <benchmark/benchmark.h>

#include "persistence/LevelDataCodec.h"

namespace {

constexpr std::int32_t kObjects = 1500;

// Builds the same record on every call, with values that vary by index, so runs can be compared
// and the entries are not all alike.
mh::MyLevelData largeRoom() {
  mh::MyLevelData record(kObjects, kObjects, 40, 40, 40);
  const char* const layers[] = {"Default", "Drag_Layer", "Character_Layer"};
  // In arrayOfStructure, i = 3 gives {3, 1} and i = 4 gives {4, -1}. As i / 2 is below i for every
  // i above 0, and 0 itself gets -1, no second number points at its own entry or a later one.
  for (std::int32_t i = 0; i < kObjects; ++i) {
    const auto index = static_cast<std::size_t>(i);
    const float f = static_cast<float>(i);
    (*record.arrayOfPositionsX)[index] = f * 0.013f - 9.0f;
    (*record.arrayOfPositionsY)[index] = f * -0.007f + 3.0f;
    (*record.arrayOfLocalScaleX)[index] = 0.5f + f / kObjects;
    (*record.arrayOfBaseSortingOrder)[index] = i * 3 - 200;
    // Entries 0, 5, 10 and so on, 300 in all, keep what the constructor gave them.
    if (i % 5 != 0) (*record.arrayOfSortingLayerName)[index] = layers[i % 3];
    (*record.arrayOfIsAllowToDrag)[index] = i % 2 == 0;
    (*record.arrayOfActiveStatus)[index] = i % 7 != 0;
    (*record.arrayOfStructure)[index] = {i, i % 4 == 0 ? -1 : i / 2};
  }
  record.CameraX = 2.5f;
  return record;
}

void BM_WriteSaveRecord1500(benchmark::State& state) {
  const mh::MyLevelData record = largeRoom();
  // Outlives the loop so the last file's size can be reported. The record never changes, so one
  // size stands for every iteration.
  std::size_t bytes = 0;
  for (auto _ : state) {
    std::vector<std::byte> file = mh::encodeLevelData(record);
    bytes = file.size();
    benchmark::DoNotOptimize(file.data());
  }
  state.counters["file_bytes"] = static_cast<double>(bytes);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_WriteSaveRecord1500);

void BM_ReadSaveRecord1500(benchmark::State& state) {
  // Encoded once before the loop, which leaves only decoding in the measured time.
  const std::vector<std::byte> file = mh::encodeLevelData(largeRoom());
  for (auto _ : state) {
    auto decoded = mh::decodeLevelData(file);
    if (!decoded.ok()) state.SkipWithError(decoded.error().c_str());
    benchmark::DoNotOptimize(decoded);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.size()));
}
BENCHMARK(BM_ReadSaveRecord1500);

}  // namespace
