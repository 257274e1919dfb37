// The parental gate in front of every link: a grown-up's sum in words, answered on its keypad.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/AdsTestWorld.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/LinkOpener.h"
#include "platform/time/Random.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/ParentalGate.h"

namespace mh {
namespace {

// The keypad of the shared gate template, in screen pixels: 1 to 5 on the upper row, 6 to 9
// and 0 below.
Vec2 keyOf(int digit) {
  // Slots count the keys from left to right, upper row first: 1 to 9 take slots 0 to 8 and 0 takes
  // slot 9. So 7 has slot 6, column 1 of the lower row, at (568, 204), and 0 lies at (904, 204).
  // The larger y is the upper row.
  const int slot = digit == 0 ? 9 : digit - 1;
  return {456.0f + 112.0f * static_cast<float>(slot % 5), slot < 5 ? 316.0f : 204.0f};
}
const Vec2 kCloseKey{1056, 622};

// Turns a word back into its number by trying numberWord on each value, so the test keeps no word
// list of its own. It covers single terms, not sums, and gives -1 for an unknown word.
int wordValue(const std::string& word) {
  for (int n = 0; n <= 99; ++n)
    if (ParentalGate::numberWord(n) == word) return n;
  return -1;
}

// The question's answer, read the way a grown-up reads it: "... what is sixty-eight plus forty-five?"
int answerOf(const std::string& question) {
  const auto is = question.find(" is ");
  const auto plus = question.find(" plus ");
  const auto mark = question.find('?');
  if (is == std::string::npos || plus == std::string::npos || mark == std::string::npos) return -1;
  // The offsets 4 and 6 step over " is " and " plus ". "What is sixty-eight plus forty-five?"
  // gives 68 + 45 = 113, and a "Not quite." in front changes nothing. An unknown word counts as
  // -1, which keeps the sum at 98 or less, below the smallest valid answer of 100.
  return wordValue(question.substr(is + 4, plus - is - 4)) + wordValue(question.substr(plus + 6, mark - plus - 6));
}

class ParentalGateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The fixed seed comes before any question is drawn, so every run meets the same sums.
    Random::seed(5);
    ASSERT_TRUE(t_.world().scenes().loadNow("AdsTest").empty());
    t_.frames(2);
    gate_ = ParentalGate::instance.get();
    ASSERT_TRUE(gate_);
  }
  // Press and release fall in separate frames, so each tap takes two frames.
  void tap(Vec2 at) {
    t_.world().input().pushPointerDown(at);
    t_.frames(1);
    t_.world().input().pushPointerUp(at);
    t_.frames(1);
  }
  // Sends the digits from the highest down. The number must not be negative, as a minus sign has
  // no key.
  void type(int number) {
    for (const char c : std::to_string(number)) tap(keyOf(c - '0'));
  }
  std::string question() const { return gate_->questionLabel->text; }
  // The callback keeps the pointer and adds one when the link opens, so the counter must outlive
  // the question.
  void open(int* opened) {
    LinkOpener::open("market://details?id=com.example", [opened] { ++*opened; });
    t_.frames(1);
  }

  test::AdsTestWorld t_{R"({"objects": []})"};
  // Borrowed from the world in t_ and valid only as long as that world lives.
  ParentalGate* gate_ = nullptr;
};

TEST_F(ParentalGateTest, ALinkOpensOnlyOnceAGrownUpHasAnswered) {
  int opened = 0;
  open(&opened);
  ASSERT_TRUE(gate_->panel->activeInHierarchy());
  EXPECT_TRUE(LinkOpener::openedLinks().empty());
  EXPECT_EQ(question().rfind("What is ", 0), 0u) << question();
  const int answer = answerOf(question());
  // Sums from 100 to 198 always have three digits, so the gate can judge at the third key without
  // an enter key.
  ASSERT_GE(answer, 100) << question();
  ASSERT_LE(answer, 198);
  // For 113 the keys are 1, 1 and 3. After two of them the label reads "1 1 _" and nothing has
  // opened yet.
  tap(keyOf(answer / 100));
  tap(keyOf(answer / 10 % 10));
  EXPECT_EQ(gate_->answerLabel->text, std::to_string(answer / 100) + " " + std::to_string(answer / 10 % 10) + " _");
  EXPECT_EQ(opened, 0);
  tap(keyOf(answer % 10));
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(LinkOpener::openedLinks(), std::vector<std::string>{"market://details?id=com.example"});
  EXPECT_FALSE(gate_->panel->activeInHierarchy());
}

TEST_F(ParentalGateTest, WrongAnswersAskAgainAndTheThirdShutsTheGate) {
  int opened = 0;
  open(&opened);
  for (int wrong = 1; wrong <= ParentalGate::kWrongAnswersAllowed; ++wrong) {
    ASSERT_TRUE(gate_->isOpen) << "wrong answer " << wrong;
    // The question is read again in each round, so the answer belongs to the sum now shown. One
    // more than it is at most 199, still three digits, and surely wrong.
    const int answer = answerOf(question());
    type(answer + 1);
    if (wrong < ParentalGate::kWrongAnswersAllowed) {
      EXPECT_EQ(question().rfind("Not quite. What is ", 0), 0u) << question();
    }
  }
  EXPECT_FALSE(gate_->isOpen);
  EXPECT_FALSE(gate_->panel->activeInHierarchy());
  EXPECT_EQ(opened, 0);
  EXPECT_TRUE(LinkOpener::openedLinks().empty());
}

TEST_F(ParentalGateTest, TheCloseButtonLeavesTheLinkShut) {
  int opened = 0;
  open(&opened);
  tap(kCloseKey);
  EXPECT_FALSE(gate_->panel->activeInHierarchy());
  // The label keeps its last question after closing, so this types the right answer to a shut
  // gate.
  type(answerOf(question()));
  EXPECT_EQ(opened, 0) << "keys do nothing once the gate is shut";
  open(&opened);
  type(answerOf(question()));
  // One and not two: the callback of the link that was closed away is not run later.
  EXPECT_EQ(opened, 1) << "the next link asks afresh";
}

// A small child tapping keys at random: each opening of the gate allows three three-digit
// guesses, so only a few in a thousand openings let a link through.
TEST_F(ParentalGateTest, RandomTapsRarelyGetThrough) {
  int opened = 0, openings = 0;
  // With about three chances in a thousand, 5000 openings let some 15 links through; the limit of
  // 50 leaves room for luck. Digits go straight to PressDigit, so no frames need to run.
  for (; openings < 5000; ++openings) {
    LinkOpener::open("market://details?id=com.example", [&opened] { ++opened; });
    while (gate_->isOpen) gate_->PressDigit(Random::range(0, 10));
  }
  EXPECT_LT(opened, openings / 100) << opened << " of " << openings;
}

// The question stands on one line between the title and the answer box, whatever the sum: the
// widest two terms after a wrong answer, wrapped, ran over both.
TEST_F(ParentalGateTest, EveryQuestionFitsItsLine) {
  // The gate's own label is measured, so its real font and size count. The widest word is found by
  // measured width, not by number of letters, and is used for both terms as the worst case.
  Text& label = *gate_->questionLabel;
  const UiRect box = label.gameObject().getComponent<RectTransform>()->rect();
  std::string widest;
  float widestWidth = 0;
  for (int n = ParentalGate::kSmallestTerm; n <= ParentalGate::kLargestTerm; ++n) {
    label.text = ParentalGate::numberWord(n);
    const Text::Layout word = label.layout(0);
    ASSERT_TRUE(word.ok);
    if (word.size.x > widestWidth) {
      widestWidth = word.size.x;
      widest = label.text;
    }
  }
  label.text = "Not quite. What is " + widest + " plus " + widest + "?";
  const Text::Layout question = label.layout(box.size().x);
  EXPECT_EQ(question.lines.find('\n'), std::string::npos) << question.lines;
  EXPECT_LE(question.size.y, box.size().y) << label.text;
}

TEST(ParentalGate, NumberWords) {
  // 100 and -1 lie outside the range that has words and come back as digits.
  const std::vector<std::pair<int, std::string>> cases = {
      {0, "zero"}, {7, "seven"}, {13, "thirteen"}, {19, "nineteen"}, {20, "twenty"},
      {40, "forty"}, {68, "sixty-eight"}, {99, "ninety-nine"}, {100, "100"}, {-1, "-1"}};
  for (const auto& [n, word] : cases) EXPECT_EQ(ParentalGate::numberWord(n), word);
}

TEST(ParentalGate, TheGateGoesWithItsWorld) {
  {
    // The inner scope destroys the world before the checks below, which need it gone.
    test::AdsTestWorld t(R"({"objects": []})");
    ASSERT_TRUE(t.world().scenes().loadNow("AdsTest").empty());
    EXPECT_TRUE(LinkOpener::hasGate());
  }
  EXPECT_FALSE(LinkOpener::hasGate());
  // The list of opened links is shared by the whole process, so links from earlier tests are
  // cleared first. With no gate registered, the next link opens at once.
  LinkOpener::clearOpenedLinks();
  LinkOpener::open("https://example.org");
  EXPECT_EQ(LinkOpener::openedLinks(), std::vector<std::string>{"https://example.org"});
}

}  // namespace
}  // namespace mh
