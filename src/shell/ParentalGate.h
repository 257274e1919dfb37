#pragma once
// A grown-up's check before the game sends the player out of it (the store page, an ad's
// site): a sum of two numbers written out in words ("What is sixty-eight plus forty-five?"),
// answered on a keypad. A small child cannot read it, and random taps hit the three-digit
// answer about once in a thousand tries; after three wrong answers the gate closes and the link
// stays shut. While enabled, it stands before every link the game opens.
#include <functional>
#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace mh {

template <class C>
class Fields;
class AudioSource;
class Button;
class Text;

class ParentalGate : public Component {
 public:
  static constexpr const char* kTypeName = "ParentalGate";
  static void describe(Fields<ParentalGate>& f);

  static constexpr int kWrongAnswersAllowed = 3;
  // The two numbers of the sum: each has two digits and the sum three.
  static constexpr int kSmallestTerm = 40;
  static constexpr int kLargestTerm = 99;

  Ref<GameObject> panel;
  Ref<Text> questionLabel;
  Ref<Text> answerLabel;
  std::vector<Ref<Button>> arrayOfKeys;  // the digits 0 to 9, in order
  Ref<Button> closeButton;
  Ref<AudioSource> keySound;

  bool isOpen = false;
  int answer = 0;
  std::string typed;
  int wrongAnswers = 0;

  static inline Ref<ParentalGate> instance;

  void awake() override;
  void onEnable() override;
  void onDisable() override;
  // The back key shuts an open gate, as its close button does, and goes no further.
  void update() override;

  // Opens the gate; `onPassed` runs once a grown-up has answered. Asking while it is open keeps
  // the question and replaces what runs on success.
  void Ask(std::function<void()> onPassed);
  // A key of the keypad.
  void PressDigit(int digit);
  // Shuts the gate; what was asked for does not happen.
  void Close();

  // "sixty-eight" for 68 (0 to 99; larger numbers as digits).
  static std::string numberWord(int n);

 private:
  void newQuestion(const std::string& lead);
  void showTyped();

  std::function<void()> onPassed_;
};

}  // namespace mh
