// The check of a format text against the items of its statement, as far as
// their types tell: what a statement would find wrong with the text before
// it moves a single character. It runs while the program is compiled, for
// every statement with a literal format text.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>

#include "io/format.h"
#include "io/format_control.h"
#include "io/format_parser.h"
#include "io/items.h"
#include "io/run_errors.h"

namespace quorvan::io {

// An item's kind and number of elements, where its type tells them.
struct ItemShape {
  ItemKind kind;
  std::size_t count;
};

namespace format_checking {

template <class T>
struct Array : std::false_type {};
template <class T, std::size_t N>
struct Array<std::array<T, N>> : std::true_type {
  using element = T;
  static constexpr std::size_t size = N;
};

// Control elements do nothing to a record that is not there.
class NoRecord final : public RecordActions {
 public:
  constexpr void literal(std::string_view, bool) override {}
  constexpr void move(Op, std::int64_t) override {}
  constexpr void next_record() override {}
  constexpr void unterminated() override {}
  constexpr std::int64_t position() const override { return 0; }
};

}  // namespace format_checking

// None for an item made at run time (an OutputItem or InputItem), whose
// kind and count only its statement sees.
template <class T>
constexpr std::optional<ItemShape> shape_of() {
  using V = std::remove_cvref_t<T>;
  if constexpr (detail::Element<V>) {
    return ItemShape{detail::ElementItem<V>::kind, 1};
  } else if constexpr (format_checking::Array<V>::value) {
    using E = typename format_checking::Array<V>::element;
    return ItemShape{detail::ElementItem<std::remove_const_t<E>>::kind,
                     format_checking::Array<V>::size};
  } else if constexpr (std::is_convertible_v<const V&, std::string_view>) {
    return ItemShape{ItemKind::text, 1};
  } else {
    return std::nullopt;
  }
}

// The first error that a statement with `items` (in list order) would
// meet in the format `text` before it edits a field: one of the text
// itself, a descriptor that does not fit the kind of its item, or items
// left with no descriptor to take them. The items are followed up to the
// first whose shape is not known.
constexpr std::optional<ErrorNumber> format_error(
    std::string_view text, std::span<const std::optional<ItemShape>> items = {}) {
  const ParsedFormat parsed = parse_format_text(text);
  if (parsed.error) return parsed.error;
  format_checking::NoRecord record;
  FormatControl control(parsed.format, record);
  for (const std::optional<ItemShape>& item : items) {
    if (!item) break;
    for (std::size_t i = 0; i < item->count; ++i) {
      const DataEdit* edit = control.find_next_edit();
      if (edit == nullptr) return ErrorNumber::no_data_edit;
      if (const auto mismatch = kind_mismatch(*edit, item->kind)) return mismatch;
    }
  }
  return std::nullopt;
}

// The same for items of the types Ts.
template <class... Ts>
constexpr std::optional<ErrorNumber> format_error_for(std::string_view text) {
  const std::array<std::optional<ItemShape>, sizeof...(Ts)> shapes{shape_of<Ts>()...};
  return format_error(text, shapes);
}

}  // namespace quorvan::io
