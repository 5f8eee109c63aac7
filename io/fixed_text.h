// A text of fixed length N, blank-filled on the right, as the program keeps
// its names, title words, flags and ids.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace quorvan {

// Whether two texts are equal as the program compares texts: the shorter
// padded with blanks to the length of the longer.
constexpr bool same_text(std::string_view a, std::string_view b) {
  if (a.size() < b.size()) std::swap(a, b);
  return a.substr(0, b.size()) == b &&
         a.find_first_not_of(' ', b.size()) == std::string_view::npos;
}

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

  // Texts of any lengths are equal when the shorter, padded with blanks,
  // equals the longer: "N" is not "NO ", but "NO" is "NO ".
  template <std::size_t M>
  constexpr bool operator==(const FixedText<M>& o) const {
    return same_text(view(), o.view());
  }
  friend constexpr bool operator==(const FixedText& a, std::string_view b) {
    return same_text(a.view(), b);
  }
  friend constexpr bool operator==(const FixedText& a, const char* b) {
    return same_text(a.view(), b);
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
