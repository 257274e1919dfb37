/*
 * Puts a sum, spelled out in words, between a link and its opening. While enabled, the component
 * is the gate installed in LinkOpener: each link arrives as a callback, `Ask` keeps it and shows
 * the panel, and `PressDigit` collects digits until there are as many as the answer has. A right
 * answer runs the callback; closing by any other path drops it. The link gate and `instance` are
 * shared by the whole program, so `onDisable` gives them up only when they don't belong to a newer
 * gate.
 */
#include "shell/ParentalGate.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/audio/AudioSource.h"
#include "platform/input/Input.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/World.h"
#include "platform/storage/LinkOpener.h"
#include "platform/time/Random.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace mh {

void ParentalGate::describe(Fields<ParentalGate>& f) {
  f.field("panel", &ParentalGate::panel);
  f.field("questionLabel", &ParentalGate::questionLabel);
  f.field("answerLabel", &ParentalGate::answerLabel);
  f.field("arrayOfKeys", &ParentalGate::arrayOfKeys);
  f.field("closeButton", &ParentalGate::closeButton);
  f.field("keySound", &ParentalGate::keySound);
  f.state("isOpen", &ParentalGate::isOpen);
  f.state("typed", &ParentalGate::typed);
  f.state("wrongAnswers", &ParentalGate::wrongAnswers);
  f.method("Close", &ParentalGate::Close);
  f.classWide("instance", &ParentalGate::instance);
}

// 68 gives kTens[6] and kOnes[8] joined by a hyphen, "sixty-eight"; 40 has no units and stays
// "forty". Numbers below 20 return before the tens table is read.
std::string ParentalGate::numberWord(int n) {
  static constexpr std::array<const char*, 20> kOnes = {
      "zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten",
      "eleven", "twelve", "thirteen", "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
  static constexpr std::array<const char*, 10> kTens = {
      "", "", "twenty", "thirty", "forty", "fifty", "sixty", "seventy", "eighty", "ninety"};
  if (n < 0 || n > 99) return std::to_string(n);
  if (n < 20) return kOnes[static_cast<size_t>(n)];
  std::string word = kTens[static_cast<size_t>(n / 10)];
  if (n % 10 != 0) word += std::string("-") + kOnes[static_cast<size_t>(n % 10)];
  return word;
}

void ParentalGate::awake() {
  // The position in the array is the digit the key types, so the order in the scene data matters.
  // Unset entries are skipped. The listeners hold a ref and look the gate up at each press, so a
  // press after the gate has gone does nothing.
  for (size_t digit = 0; digit < arrayOfKeys.size(); ++digit)
    if (Button* key = arrayOfKeys[digit].get())
      key->addListener([self = ref<ParentalGate>(), digit] {
        if (ParentalGate* gate = self.get()) gate->PressDigit(static_cast<int>(digit));
      });
  if (Button* close = closeButton.get())
    close->addListener([self = ref<ParentalGate>()] {
      if (ParentalGate* gate = self.get()) gate->Close();
    });
  if (GameObject* p = panel.get()) p->setActive(false);
}

void ParentalGate::onEnable() {
  instance = ref<ParentalGate>();
  LinkOpener::setGate([self = ref<ParentalGate>()](const std::string&, std::function<void()> open) {
    // A gate that has gone keeps the link shut rather than let it through unasked.
    if (ParentalGate* gate = self.get(); gate && gate->isActiveAndEnabled()) gate->Ask(std::move(open));
  });
}

void ParentalGate::onDisable() {
  // Closing comes first, before the check for a newer gate, so that a question left open by this
  // gate can't pass later.
  Close();
  // Another gate that took over since stays; otherwise no gate is left standing for this one.
  if (instance && instance.get() != this) return;
  instance.reset();
  LinkOpener::setGate({});
}

void ParentalGate::update() {
  Input& input = world().input();
  if (!isOpen || !input.keyDown(Key::Escape)) return;
  // The gate lives on the ads manager, made before any screen's objects, so it reads the key
  // before the menu's exit question or a room's back handler would.
  input.swallowKey(Key::Escape);
  Close();
}

void ParentalGate::Ask(std::function<void()> onPassed) {
  onPassed_ = std::move(onPassed);
  // The new callback is already stored here, so an open gate keeps its question, typed digits and
  // count of wrong answers.
  if (isOpen) return;
  isOpen = true;
  wrongAnswers = 0;
  newQuestion("What is ");
  if (GameObject* p = panel.get()) p->setActive(true);
}

void ParentalGate::newQuestion(const std::string& lead) {
  const int a = Random::range(kSmallestTerm, kLargestTerm + 1);
  // The lower bound keeps the sum at three digits: for a = 40, b starts at 60 and the sum at 100;
  // for a = 68, 100 - 68 is only 32, so b starts at 40.
  const int b = Random::range(std::max(kSmallestTerm, 100 - a), kLargestTerm + 1);
  answer = a + b;
  typed.clear();
  if (Text* q = questionLabel.get()) q->text = lead + numberWord(a) + " plus " + numberWord(b) + "?";
  showTyped();
}

void ParentalGate::showTyped() {
  // One place a digit, "1 4 _" while the last is still to come.
  std::string shown;
  const size_t digits = std::to_string(answer).size();
  for (size_t i = 0; i < digits; ++i) {
    if (i > 0) shown += ' ';
    shown += i < typed.size() ? typed[i] : '_';
  }
  if (Text* a = answerLabel.get()) a->text = shown;
}

void ParentalGate::PressDigit(int digit) {
  if (!isOpen || digit < 0 || digit > 9) return;
  if (AudioSource* s = keySound.get(); s && s->clip) s->playOneShot(s->clip);
  typed += static_cast<char>('0' + digit);
  showTyped();
  if (typed.size() < std::to_string(answer).size()) return;
  if (typed == std::to_string(answer)) {
    // Taken out before `Close`, which empties `onPassed_`. Running it last, with the gate already
    // shut, lets the callback open the gate again without its new question being closed.
    std::function<void()> passed = std::move(onPassed_);
    Close();
    if (passed) passed();
    return;
  }
  // The first two wrong answers each bring a new sum; the third closes the gate. The count starts
  // again only when a shut gate is opened.
  if (++wrongAnswers >= kWrongAnswersAllowed) {
    Close();
    return;
  }
  newQuestion("Not quite. What is ");
}

void ParentalGate::Close() {
  onPassed_ = {};
  isOpen = false;
  typed.clear();
  if (GameObject* p = panel.get()) p->setActive(false);
}

}  // namespace mh
