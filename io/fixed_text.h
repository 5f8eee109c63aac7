// A text of fixed length N, blank-filled on the right, as the program keeps
// its names, title words, flags and ids.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace quorvan {

template <std::size_t N>
class FixedText {
 public:
  static constexpr std::size_t length = N;

  constexpr FixedText() { chars_.fill(' '); }
  // Cut to N characters or padded with blanks.
  constexpr FixedText(std::string_view s) {  // NOLINT(google-explicit-constructor)
    chars_.fill(' ');
    std::copy_n(s.begin(), std::min(s.size(), N), chars_.begin());
  }
  constexpr FixedText(const char* s) : FixedText(std::string_view(s)) {}  // NOLINT

  static constexpr FixedText filled(char c) {
    FixedText t;
    t.chars_.fill(c);
    return t;
  }

  constexpr char* data() { return chars_.data(); }
  constexpr const char* data() const { return chars_.data(); }
  static constexpr std::size_t size() { return N; }
  constexpr char& operator[](std::size_t i) { return chars_[i]; }
  constexpr char operator[](std::size_t i) const { return chars_[i]; }

  constexpr std::string_view view() const { return {chars_.data(), N}; }
  std::string str() const { return std::string(view()); }
  // The text without its trailing blanks.
  constexpr std::string_view trimmed() const {
    std::string_view v = view();
    while (!v.empty() && v.back() == ' ') v.remove_suffix(1);
    return v;
  }
  constexpr bool blank() const { return trimmed().empty(); }

  // Compares all N characters; the other side is taken blank-padded or cut.
  bool operator==(const FixedText& o) const { return chars_ == o.chars_; }
  friend bool operator==(const FixedText& a, std::string_view b) {
    return a == FixedText(b);
  }
  friend bool operator==(const FixedText& a, const char* b) {
    return a == FixedText(b);
  }

  // A copy of characters [first, first + M) (0-based).
  template <std::size_t M>
  constexpr FixedText<M> sub(std::size_t first) const {
    return FixedText<M>(view().substr(first, M));
  }

 private:
  std::array<char, N> chars_;
};

}  // namespace quorvan
