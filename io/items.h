// Items of an input or output list: each a view of one value or of an array
// of values in storage, as the format-text interpreter edits them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>

#include "io/fixed_text.h"

namespace quorvan::io {

enum class ItemKind : std::uint8_t { integer, real, logical, text };

// A logical of one byte: non-zero is true.
struct Logical {
  std::uint8_t value = 0;
};

// `count` elements of `size` bytes each, `stride` bytes apart, starting at
// `data`. Output never writes through `data`.
struct Item {
  ItemKind kind;
  void* data;
  std::size_t size;
  std::size_t count = 1;
  std::size_t stride = 0;  // 0: elements are contiguous (stride == size)

  std::size_t step() const { return stride == 0 ? size : stride; }
  unsigned char* element(std::size_t i) const {
    return static_cast<unsigned char*>(data) + i * step();
  }
};

namespace detail {
template <class T>
void* mut(const T* p) {
  return const_cast<void*>(static_cast<const void*>(p));
}
template <class T>
struct ElementItem;
template <>
struct ElementItem<std::int32_t> {
  static constexpr ItemKind kind = ItemKind::integer;
  static constexpr std::size_t size = 4;
};
template <>
struct ElementItem<float> {
  static constexpr ItemKind kind = ItemKind::real;
  static constexpr std::size_t size = 4;
};
template <>
struct ElementItem<Logical> {
  static constexpr ItemKind kind = ItemKind::logical;
  static constexpr std::size_t size = 1;
};
template <>
struct ElementItem<char> {
  static constexpr ItemKind kind = ItemKind::text;
  static constexpr std::size_t size = 1;
};
template <std::size_t N>
struct ElementItem<FixedText<N>> {
  static constexpr ItemKind kind = ItemKind::text;
  static constexpr std::size_t size = N;
};
}  // namespace detail

// One value.
template <class T>
Item item(const T& v) {
  using E = detail::ElementItem<T>;
  return Item{E::kind, detail::mut(&v), E::size};
}
inline Item item(const Item& i) { return i; }

// The first `n` elements of an array.
template <class T>
Item elements(std::span<const T> v, std::size_t n) {
  using E = detail::ElementItem<T>;
  return Item{E::kind, detail::mut(v.data()), E::size, n};
}
template <class T, std::size_t N>
Item elements(const std::array<T, N>& v, std::size_t n = N) {
  return elements(std::span<const T>(v), n);
}
template <class T, std::size_t N>
Item item(const std::array<T, N>& v) {
  return elements(v, N);
}

// `n` elements `stride` elements apart, starting at `first`.
template <class T>
Item strided(const T& first, std::size_t n, std::size_t stride_elements) {
  using E = detail::ElementItem<T>;
  return Item{E::kind, detail::mut(&first), E::size, n,
              stride_elements * sizeof(T)};
}

// A text of any length held elsewhere.
inline Item text(char* p, std::size_t len) {
  return Item{ItemKind::text, p, len};
}
inline Item text(const char* p, std::size_t len) {
  return Item{ItemKind::text, detail::mut(p), len};
}
inline Item item(std::string_view s) { return text(s.data(), s.size()); }
// A literal text item: its characters without the terminator.
template <std::size_t N>
Item item(const char (&s)[N]) {
  return text(s, N - 1);
}

}  // namespace quorvan::io
