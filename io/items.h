// Items of an input or output list: each a view of one value or of an array
// of values in storage, as the format-text interpreter edits them. An output
// item views its values as constant; an input item can only be made from
// storage that may be written, so a read into a constant does not compile.
#pragma once

#include <array>
#include <concepts>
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
// `data`; the elements may be written through only when `Writable`.
template <bool Writable>
struct ItemView {
  using Byte = std::conditional_t<Writable, unsigned char, const unsigned char>;

  ItemKind kind;
  std::conditional_t<Writable, void*, const void*> data;
  std::size_t size;
  std::size_t count = 1;
  std::size_t stride = 0;  // 0: elements are contiguous (stride == size)

  std::size_t step() const { return stride == 0 ? size : stride; }
  Byte* element(std::size_t i) const { return static_cast<Byte*>(data) + i * step(); }

  // What may be read into may also be written out.
  operator ItemView<false>() const  // NOLINT(google-explicit-constructor)
    requires Writable
  {
    return ItemView<false>{kind, data, size, count, stride};
  }
};

using OutputItem = ItemView<false>;
using InputItem = ItemView<true>;

namespace detail {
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

// A type whose values are items: a whole number, real, logical or text.
template <class T>
concept Element = requires { ElementItem<std::remove_const_t<T>>::kind; };

// The view of `n` elements of T at `p`, `stride` bytes apart; an input item
// when T may be written.
template <class T>
auto view(T* p, std::size_t n, std::size_t stride = 0) {
  using E = ElementItem<std::remove_const_t<T>>;
  return ItemView<!std::is_const_v<T>>{E::kind, p, E::size, n, stride};
}
}  // namespace detail

// One value.
template <detail::Element T>
auto item(T& v) {
  return detail::view(&v, 1);
}
template <detail::Element T>
OutputItem item(const T& v) {
  return detail::view(&v, 1);
}
inline InputItem item(const InputItem& i) { return i; }
inline OutputItem item(const OutputItem& i) { return i; }

// The first `n` elements of an array.
template <detail::Element T>
auto elements(std::span<T> v, std::size_t n) {
  return detail::view(v.data(), n);
}
template <detail::Element T, std::size_t N>
auto elements(std::array<T, N>& v, std::size_t n = N) {
  return detail::view(v.data(), n);
}
template <detail::Element T, std::size_t N>
OutputItem elements(const std::array<T, N>& v, std::size_t n = N) {
  return detail::view(v.data(), n);
}
template <detail::Element T, std::size_t N>
auto item(std::array<T, N>& v) {
  return elements(v, N);
}
template <detail::Element T, std::size_t N>
OutputItem item(const std::array<T, N>& v) {
  return elements(v, N);
}

// `n` elements `stride` elements apart, starting at `first`.
template <detail::Element T>
auto strided(T& first, std::size_t n, std::size_t stride_elements) {
  return detail::view(&first, n, stride_elements * sizeof(T));
}

// A text of any length held elsewhere.
inline InputItem text(char* p, std::size_t len) { return InputItem{ItemKind::text, p, len}; }
inline OutputItem text(const char* p, std::size_t len) {
  return OutputItem{ItemKind::text, p, len};
}
inline OutputItem item(std::string_view s) { return text(s.data(), s.size()); }
// A literal text item: its characters without the terminator.
template <std::size_t N>
OutputItem item(const char (&s)[N]) {
  return text(s, N - 1);
}

// A value that a read can store into: writable storage of an item's type,
// or an input item.
template <class T>
concept Readable = requires(T& v) {
  { item(v) } -> std::same_as<InputItem>;
};

}  // namespace quorvan::io
