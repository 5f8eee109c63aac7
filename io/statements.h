// The program's input and output statements: every record the mapping core
// writes or reads goes through one of these, under a format text.
//
//   io::write(unit, "(1X,I4,' YEARS')", nyears);
//   io::write(io::console, "(/5X,'NO FILE FOUND.')");
//   io::read(io::console, "(A1)", answer);                 // no exits
//   if (io::read(io::err_exit, io::console, "(I1)", n) != io::Outcome::ok) ...
//   io::write(io::internal(word), "(I4,1H-,I4,1H )", a, b);
//
// A statement without an exit that fails throws IoError, which ends the run
// with the error report; the format text's source location names the line.
// A literal format text is checked as the program is compiled, a text read
// or built at run time is marked io::runtime() (format_text.h).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <source_location>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "io/fixed_text.h"
#include "io/format_text.h"
#include "io/items.h"
#include "io/unit.h"

namespace quorvan::io {

// The console: standard output for writes, standard input for reads.
struct Console {};
inline constexpr Console console{};

// A text variable as the record (or, for an array of texts, one record per
// element) of an internal write or read.
struct Internal {
  char* data;
  std::size_t length;   // characters of one record
  std::size_t records;  // elements of an array of texts; 1 for one text
};
template <std::size_t N>
Internal internal(FixedText<N>& t) {
  return Internal{t.data(), N, 1};
}
template <std::size_t N, std::size_t M>
Internal internal(std::array<FixedText<N>, M>& a) {
  return Internal{a.front().data(), N, M};
}
inline Internal internal(char* p, std::size_t len) { return Internal{p, len, 1}; }

// A unit, the console or a text variable.
using Target = std::variant<Unit, Console, Internal>;

enum class Outcome { ok, error, end };

// Which exits a statement has: with an exit the statement returns its
// outcome instead of ending the run.
struct Exits {
  bool error = false;
  bool end = false;
};
inline constexpr Exits err_exit{true, false};
inline constexpr Exits end_exit{false, true};
inline constexpr Exits err_end_exit{true, true};

// The statements. Items are taken in list order; an array item is its
// elements in storage order.
void write_items(const Target& to, const FormatText& fmt, std::span<const OutputItem> items);
Outcome write_items(Exits exits, const Target& to, const FormatText& fmt,
                    std::span<const OutputItem> items);
Outcome read_items(Exits exits, const Target& from, const FormatText& fmt,
                   std::span<const InputItem> items);

template <class... Ts>
void write(const Target& to, FormatFor<Ts...> fmt, const Ts&... values) {
  const std::array<OutputItem, sizeof...(Ts)> items{item(values)...};
  write_items(to, fmt, items);
}
template <Readable... Ts>
void read(const Target& from, FormatFor<Ts...> fmt, Ts&... values) {
  const std::array<InputItem, sizeof...(Ts)> items{item(values)...};
  read_items(Exits{}, from, fmt, items);
}
template <Readable... Ts>
[[nodiscard]] Outcome read(Exits exits, const Target& from, FormatFor<Ts...> fmt,
                           Ts&... values) {
  const std::array<InputItem, sizeof...(Ts)> items{item(values)...};
  return read_items(exits, from, fmt, items);
}

// List-directed console output of one text: a blank, then the text.
void write_list(std::string_view text,
                std::source_location where = std::source_location::current());
// List-directed console read with no items: reads one line, ignores it.
void read_list(std::source_location where = std::source_location::current());

// The pause: "Execution suspended : TEXT" on the console's error stream,
// then console lines run as commands until an empty one.
void pause(std::string_view text);

// Units.
enum class Status { old_file, new_file, scratch };
// Open `unit` on `name` (trailing blanks are not part of it; blank for
// scratch). Throws IoError without an error exit.
void open(Unit unit, std::string_view name, Status status,
          std::source_location where = std::source_location::current());
[[nodiscard]] Outcome open(Exits exits, Unit unit, std::string_view name, Status status,
                           std::source_location where = std::source_location::current());
// The same, giving in `message` what the error report would say of a
// failure taken by the error exit: what failed and for which file.
[[nodiscard]] Outcome open(Exits exits, Unit unit, std::string_view name, Status status,
                           std::string& message,
                           std::source_location where = std::source_location::current());
void rewind(Unit unit, std::source_location where = std::source_location::current());
void close(Unit unit, std::source_location where = std::source_location::current());

}  // namespace quorvan::io
