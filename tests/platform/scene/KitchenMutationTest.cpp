// The kitchen, damaged a thousand seeded ways (bytes flipped, cut or repeated; values swapped
// for hostile ones), loads or is refused with messages, and never crashes or hangs the game.
// The fuzz target (fuzz/SceneLoaderFuzz.cpp) runs the same far longer.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>

#include "platform/scene/SceneLoader.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"
#include "support/TestScene.h"

namespace mh {
namespace {

using Json = nlohmann::ordered_json;

std::string kitchenText() {
  std::ifstream in(SceneManager::fileOf("KitchenScene"), std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Values that have broken loaders before: beyond a float or a double, of the wrong kind, deep.
const std::vector<std::string> kHostileValues = {
    "1e39", "-1e39", "1e400", "3000000000", "-0", "0", "\"\"", "null", "true", "[]", "{}", "[[[[[[[[]]]]]]]]",
    "\"../../etc/passwd\"", "\"Shared/Services\"", "\"Food\"", "\"Kitchen\"", "{\"template\": \"Food\"}",
    "[1e30, 1e30]", "[0, 0, 0, 0, 0]", "\"#GGGGGG\"", "256", "[\"Lava\"]"};

class Mutator {
 public:
  explicit Mutator(unsigned seed) : random_(seed) {}

  std::string mutate(const std::string& original) {
    return pick(2) == 0 ? mutateBytes(original) : mutateValues(original);
  }

 private:
  size_t pick(size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(random_); }

  std::string mutateBytes(std::string text) {
    const size_t at = pick(text.size());
    switch (pick(4)) {
      case 0: text[at] = static_cast<char>(pick(256)); break;
      case 1: text.erase(at, pick(64)); break;
      case 2: text.insert(at, text.substr(pick(text.size()), pick(256))); break;
      default: text.insert(at, kHostileValues[pick(kHostileValues.size())]); break;
    }
    return text;
  }

  // Replaces a few values anywhere in the tree with hostile ones, or drops or doubles them. A
  // replaced value is a marker first, then the hostile text itself (JSON cannot hold 1e400).
  std::string mutateValues(const std::string& original) {
    Json root = Json::parse(original);
    std::vector<size_t> inserted;
    for (size_t n = 1 + pick(3); n > 0; --n) {
      Json* node = &root;
      for (int depth = 0; depth < 12 && (node->is_object() || node->is_array()) && !node->empty() && pick(5) != 0; ++depth)
        node = &*std::next(node->begin(), static_cast<long>(pick(node->size())));
      switch (pick(3)) {
        case 0:
          *node = "@hostile" + std::to_string(inserted.size());
          inserted.push_back(pick(kHostileValues.size()));
          break;
        case 1: if (node->is_array() && !node->empty()) node->push_back((*node)[pick(node->size())]); break;
        default: if (node->is_array() && !node->empty()) node->erase(pick(node->size())); break;
      }
    }
    std::string text = root.dump();
    for (size_t k = 0; k < inserted.size(); ++k) {
      const std::string marker = "\"@hostile" + std::to_string(k) + "\"";
      if (const size_t at = text.find(marker); at != std::string::npos)
        text.replace(at, marker.size(), kHostileValues[inserted[k]]);
    }
    return text;
  }

  std::mt19937 random_;
};

TEST(KitchenMutations, EachLoadsOrIsRefusedWithMessagesAndTheGameGoesOn) {
  test::prepareTestRuntime();
  World world;
  ASSERT_EQ(world.scenes().loadNow("KitchenScene"), std::vector<std::string>{});
  const std::string original = kitchenText();
  Mutator mutator(20240611);
  int refused = 0;
  for (int i = 0; i < 1000; ++i) {
    const std::string text = mutator.mutate(original);
    const std::string before = world.scenes().activeSceneName();
    SceneReadResult read = SceneLoader::parse(text, "KitchenScene.json", "Mutant" + std::to_string(i));
    std::vector<std::string> errors = read.errors;
    if (read.scene) errors = world.scenes().loadDescription(std::move(*read.scene));
    if (errors.empty()) {
      test::runFrames(world, 2);
      continue;
    }
    ++refused;
    EXPECT_EQ(world.scenes().activeSceneName(), before) << "mutation " << i;
    for (const std::string& e : errors) EXPECT_FALSE(e.empty()) << "mutation " << i;
  }
  // Most damage is caught; a few mutations (a changed number, a dropped child) stay a kitchen.
  EXPECT_GT(refused, 500) << refused;
}

}  // namespace
}  // namespace mh
