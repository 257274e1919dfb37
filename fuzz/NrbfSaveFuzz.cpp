// Feeds arbitrary bytes to the save-file reader. Whatever reads as a record must also print as
// JSON and read back from it to the same JSON, and write and read again to the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "persistence/LevelDataCodec.h"
#include "persistence/LevelDataJson.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto bytes = std::as_bytes(std::span(data, size));
  auto decoded = mh::decodeLevelData(bytes);
  if (!decoded.ok()) return 0;
  const mh::MyLevelData& record = decoded.value().record;

  // JSON keeps every value except a NaN's payload bits, so the check compares JSON texts.
  const std::string json = mh::levelDataToJson(record);
  auto fromJson = mh::levelDataFromJson(json);
  if (!fromJson.ok() || mh::levelDataToJson(fromJson.value()) != json) std::abort();

  // The file form keeps every bit.
  const std::vector<std::byte> written = mh::encodeLevelData(record, decoded.value().libraryName);
  auto again = mh::decodeLevelData(written);
  if (!again.ok() || mh::encodeLevelData(again.value().record, again.value().libraryName) != written) std::abort();
  return 0;
}
