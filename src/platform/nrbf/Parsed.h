#pragma once
// The outcome of decoding untrusted bytes: either the value or a sentence saying what was wrong.
#include <string>
#include <utility>
#include <variant>

namespace mh::nrbf {

struct DecodeError {
  std::string message;
};

template <typename T>
class Parsed {
 public:
  Parsed(T value) : state_(std::move(value)) {}
  Parsed(DecodeError error) : state_(std::move(error)) {}

  bool ok() const { return std::holds_alternative<T>(state_); }
  explicit operator bool() const { return ok(); }

  const T& value() const& { return std::get<T>(state_); }
  T& value() & { return std::get<T>(state_); }
  T&& value() && { return std::get<T>(std::move(state_)); }

  const std::string& error() const { return std::get<DecodeError>(state_).message; }

 private:
  std::variant<T, DecodeError> state_;
};

}  // namespace mh::nrbf
