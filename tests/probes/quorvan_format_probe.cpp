// quorvan-format: runs one format statement per line of standard input
// through the program's own statements and units, and answers each line with
// one line saying what the statement did. Every statement runs on a run's
// units and console of its own, in a fresh directory, so no unit, file or
// console state carries over to the next line.
//
//   DIR <TAB> UNIT <TAB> FORMAT <TAB> ITEMS <TAB> INPUT
//   write  file  (F5.2)  r:0.125  -    ->   0.12\r\n
//
// A line the probe cannot take is answered "BAD:" and a reason, and the
// probe then exits with status 1.
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "io/context.h"
#include "io/fixed_text.h"
#include "io/items.h"
#include "io/run_errors.h"
#include "io/statements.h"
#include "platform/console.h"
#include "tests/support/memory_console.h"
#include "tests/support/temp_dir.h"

namespace quorvan {
namespace {

namespace fs = std::filesystem;

// A line the probe cannot take, or a statement it could not run.
struct Malformed {
  std::string reason;
};

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string unescape(std::string_view field) {
  std::string bytes;
  for (std::size_t i = 0; i < field.size(); ++i) {
    if (field[i] != '\\') {
      bytes.push_back(field[i]);
      continue;
    }
    if (++i == field.size()) throw Malformed{"a backslash ends a field"};
    switch (field[i]) {
      case 't': bytes.push_back('\t'); break;
      case 'n': bytes.push_back('\n'); break;
      case 'r': bytes.push_back('\r'); break;
      case 'f': bytes.push_back('\f'); break;
      case '\\': bytes.push_back('\\'); break;
      case '|': bytes.push_back('|'); break;
      case 'x': {
        const int high = i + 1 < field.size() ? hex_digit(field[i + 1]) : -1;
        const int low = i + 2 < field.size() ? hex_digit(field[i + 2]) : -1;
        if (high < 0 || low < 0) throw Malformed{"\\x without two hex digits"};
        bytes.push_back(static_cast<char>(high * 16 + low));
        i += 2;
        break;
      }
      default:
        throw Malformed{std::string("unknown escape \\") + field[i]};
    }
  }
  return bytes;
}

std::string escape(std::string_view bytes) {
  static constexpr char digits[] = "0123456789ABCDEF";
  std::string field;
  for (const char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    switch (c) {
      case '\t': field += "\\t"; break;
      case '\n': field += "\\n"; break;
      case '\r': field += "\\r"; break;
      case '\f': field += "\\f"; break;
      case '\\': field += "\\\\"; break;
      case '|': field += "\\|"; break;
      default:
        if (b < 0x20 || b > 0x7E) {
          field += "\\x";
          field += digits[b >> 4];
          field += digits[b & 15];
        } else {
          field.push_back(c);
        }
    }
  }
  return field;
}

// The raw pieces of a field between unescaped separators.
std::vector<std::string_view> split(std::string_view field, char separator) {
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  for (std::size_t i = 0; i < field.size(); ++i) {
    if (field[i] == '\\') {
      ++i;
    } else if (field[i] == separator) {
      pieces.push_back(field.substr(start, i - start));
      start = i + 1;
    }
  }
  pieces.push_back(field.substr(start));
  return pieces;
}

enum class Direction { write, read };
enum class UnitKind { file, console, text };
// A 32-bit whole number shown as its four bytes is `integer_bytes`.
enum class Kind { integer, real, logical, text, integer_bytes };

struct Unit {
  UnitKind kind = UnitKind::file;
  std::size_t length = 0;   // characters of one text
  std::size_t records = 1;  // texts of the array
};

struct ItemSpec {
  Kind kind = Kind::integer;
  std::size_t size = 4;    // bytes of one element
  std::size_t count = 1;   // equal elements
  std::string value;       // a write's bytes of one element
};

struct Statement {
  Direction direction = Direction::write;
  Unit unit;
  std::string format;
  std::vector<ItemSpec> items;
  bool next = false;  // read the unit's next record after the statement
  std::string input;
  std::string variable;  // a text unit before the statement
};

std::size_t count_of(std::string_view digits, std::string_view what) {
  std::size_t n = 0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
  if (ec != std::errc{} || end != digits.data() + digits.size() || n == 0)
    throw Malformed{std::string("bad ") + std::string(what) + " \"" + std::string(digits) + "\""};
  return n;
}

Unit parse_unit(std::string_view field) {
  if (field == "file") return {UnitKind::file};
  if (field == "console") return {UnitKind::console};
  if (!field.starts_with("text:")) throw Malformed{"unknown unit \"" + std::string(field) + "\""};
  const std::string_view size = field.substr(5);
  const std::size_t x = size.find('x');
  if (x == std::string_view::npos) return {UnitKind::text, count_of(size, "text length")};
  return {UnitKind::text, count_of(size.substr(0, x), "text length"),
          count_of(size.substr(x + 1), "text count")};
}

template <class T>
T number_of(std::string_view s, int base = 10) {
  if (base == 10 && s.starts_with('+')) s.remove_prefix(1);
  T v{};
  const char* const last = s.data() + s.size();
  std::from_chars_result r;
  if constexpr (std::is_floating_point_v<T>) {
    r = std::from_chars(s.data(), last, v);
  } else {
    r = std::from_chars(s.data(), last, v, base);
  }
  if (r.ec != std::errc{} || r.ptr != last) throw Malformed{"bad number \"" + std::string(s) + "\""};
  return v;
}

// The bytes of one written element of `kind` from its VALUE text.
std::string element_bytes(Kind kind, std::string_view value) {
  std::string bytes(4, '\0');
  switch (kind) {
    case Kind::integer: {
      const auto v = number_of<std::int32_t>(value);
      std::memcpy(bytes.data(), &v, 4);
      return bytes;
    }
    case Kind::real: {
      const auto v = number_of<float>(value);
      std::memcpy(bytes.data(), &v, 4);
      return bytes;
    }
    case Kind::logical:
      if (value != "0" && value != "1") throw Malformed{"a logical is l:0 or l:1"};
      return std::string(1, value == "1" ? '\1' : '\0');
    case Kind::text:
      return std::string(value);
    case Kind::integer_bytes:
      if (value.size() != 4) throw Malformed{"ia: takes four characters"};
      return std::string(value);
  }
  return bytes;
}

// KIND of a write item ("i", "r", "rb", "l", "t", "ia") or of a read item
// ("i", "r", "l", "tN", "ia").
ItemSpec parse_kind(std::string_view kind, Direction direction) {
  const auto spec = [](Kind k, std::size_t size) {
    ItemSpec item;
    item.kind = k;
    item.size = size;
    return item;
  };
  if (kind == "i") return spec(Kind::integer, 4);
  if (kind == "r" || (kind == "rb" && direction == Direction::write)) return spec(Kind::real, 4);
  if (kind == "l") return spec(Kind::logical, 1);
  if (kind == "ia") return spec(Kind::integer_bytes, 4);
  if (kind == "t" && direction == Direction::write) return spec(Kind::text, 0);
  if (kind.starts_with('t') && direction == Direction::read)
    return spec(Kind::text, count_of(kind.substr(1), "text length"));
  throw Malformed{"unknown item kind \"" + std::string(kind) + "\""};
}

ItemSpec parse_item(std::string_view piece, Direction direction) {
  const std::size_t colon = piece.find(':');
  if ((colon == std::string_view::npos) != (direction == Direction::read))
    throw Malformed{"item \"" + std::string(piece) + "\": " +
                    (direction == Direction::read ? "a read item has no value"
                                                  : "a write item needs :VALUE")};
  const std::string_view head = piece.substr(0, colon);
  const std::size_t star = head.find('*');
  ItemSpec item = parse_kind(head.substr(0, star), direction);
  if (star != std::string_view::npos) item.count = count_of(head.substr(star + 1), "item count");
  if (direction == Direction::write) {
    const std::string value = unescape(piece.substr(colon + 1));
    if (head.starts_with("rb")) {
      if (value.size() != 8) throw Malformed{"rb: takes eight hex digits"};
      item.value = std::string(4, '\0');
      const auto bits = number_of<std::uint32_t>(value, 16);
      std::memcpy(item.value.data(), &bits, 4);
    } else {
      item.value = element_bytes(item.kind, value);
    }
    item.size = item.value.size();
  }
  return item;
}

// The initial content of a text unit: '@' before a write, so that its
// blank-filling shows; before a read, the INPUT elements padded with blanks.
std::string text_variable(const Statement& s) {
  const Unit& u = s.unit;
  if (s.direction == Direction::write) return std::string(u.length * u.records, '@');
  std::string variable;
  const std::vector<std::string_view> elements = split(s.input, '\n');
  if (elements.size() > u.records) throw Malformed{"more INPUT elements than texts"};
  for (std::size_t r = 0; r < u.records; ++r) {
    const std::string_view e = r < elements.size() ? elements[r] : "";
    if (e.size() > u.length) throw Malformed{"an INPUT element is longer than its text"};
    variable.append(e);
    variable.append(u.length - e.size(), ' ');
  }
  return variable;
}

Statement parse_statement(std::string_view line) {
  const std::vector<std::string_view> fields = split(line, '\t');
  if (fields.size() != 5) throw Malformed{"a line has five fields separated by TAB"};
  Statement s;
  if (fields[0] == "write") {
    s.direction = Direction::write;
  } else if (fields[0] == "read") {
    s.direction = Direction::read;
  } else {
    throw Malformed{"DIR is write or read"};
  }
  s.unit = parse_unit(fields[1]);
  s.format = unescape(fields[2]);
  if (fields[3] != "-") {
    for (const std::string_view piece : split(fields[3], '|')) {
      if (piece == ">next" && s.direction == Direction::read) {
        s.next = true;
      } else {
        s.items.push_back(parse_item(piece, s.direction));
      }
    }
  }
  if (s.direction == Direction::write) {
    if (fields[4] != "-") throw Malformed{"a write takes - for INPUT"};
  } else {
    s.input = unescape(fields[4]);
  }
  if (s.next && s.unit.kind == UnitKind::text) throw Malformed{"a text has no next record"};
  if (s.format == "*") {
    const bool one_text_at_most =
        s.items.empty() || (s.items.size() == 1 && s.items[0].kind == Kind::text &&
                            s.items[0].count == 1 && s.direction == Direction::write);
    if (s.unit.kind != UnitKind::console || !one_text_at_most)
      throw Malformed{"* writes one text or nothing to the console, and reads nothing from it"};
  }
  if (s.unit.kind == UnitKind::text) s.variable = text_variable(s);
  return s;
}

constexpr io::Unit file_unit{10};
constexpr std::string_view file_name = "DATA";

// 0 when the statements of `body` end well, else the error number
// (that of ErrorNumber::end_of_file at the end of the file).
template <class Body>
int attempt(Body&& body) {
  try {
    body();
    return 0;
  } catch (const IoError& e) {
    return number_value(e.number());
  }
}

// What one run of a statement left.
struct Run {
  int failure = 0;
  // A read's items, element after element; a text unit after a write.
  std::string bytes;
  int next_failure = 0;
  std::string next;
  std::string file;    // the unit's file after a write to it
  std::string output;  // the console
};

std::string file_bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void put_bytes(const fs::path& path, std::string_view bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// In the child: the statement in the current directory, with the read's
// items filled with `fill` first.
Run execute_here(const Statement& s, char fill) {
  std::vector<std::string> storage;
  std::vector<io::InputItem> items;
  storage.reserve(s.items.size());
  for (const ItemSpec& spec : s.items) {
    std::string& element = storage.emplace_back();
    for (std::size_t n = 0; n < spec.count; ++n)
      element += s.direction == Direction::write ? spec.value : std::string(spec.size, fill);
    const io::ItemKind kind = spec.kind == Kind::real      ? io::ItemKind::real
                              : spec.kind == Kind::logical ? io::ItemKind::logical
                              : spec.kind == Kind::text    ? io::ItemKind::text
                                                           : io::ItemKind::integer;
    items.push_back(io::InputItem{kind, element.data(), spec.size, spec.count});
  }
  std::string variable = s.variable;

  Run run;
  io::Target target = io::console;
  if (s.unit.kind == UnitKind::file) target = file_unit;
  if (s.unit.kind == UnitKind::text)
    target = io::Internal{variable.data(), s.unit.length, s.unit.records};
  run.failure = attempt([&] {
    if (s.unit.kind == UnitKind::file) {
      if (s.direction == Direction::read) put_bytes(fs::path(file_name), s.input);
      io::open(file_unit, file_name,
               s.direction == Direction::read ? io::Status::old_file : io::Status::new_file);
    }
    if (s.format == "*" && s.direction == Direction::write) {
      io::write_list(items.empty() ? std::string_view() : s.items[0].value);
    } else if (s.format == "*") {
      io::read_list();
    } else if (s.direction == Direction::write) {
      const std::vector<io::OutputItem> written(items.begin(), items.end());
      io::write_items(target, io::runtime(s.format), written);
    } else {
      io::read_items(io::Exits{}, target, io::runtime(s.format), items);
    }
  });
  if (s.next) {
    FixedText<1024> record;
    run.next_failure = attempt([&] { io::read(target, "(A)", record); });
    run.next = record.trimmed();
  }
  (void)attempt([] { io::close(file_unit); });

  if (s.direction == Direction::read) {
    for (const std::string& element : storage) run.bytes += element;
  } else {
    run.bytes = variable;
  }
  return run;
}

// The statement in a fresh directory, on the units of a run of its own and
// a console in memory whose input is INPUT for a console read.
Run execute(const Statement& s, char fill) {
  const testing::TempDir scratch;
  const testing::InDirectory here(scratch.path());
  testing::MemoryConsole console(
      s.direction == Direction::read && s.unit.kind == UnitKind::console ? s.input : "");
  Run run;
  try {
    io::Context io(console);
    const io::ContextScope in_use(io);
    // An interpreter that never ends the statement ends the probe.
    ::alarm(20);
    run = execute_here(s, fill);
    ::alarm(0);
  } catch (const std::exception& e) {
    throw Malformed{std::string("the statement failed: ") + e.what()};
  }
  run.output = console.out;
  if (s.unit.kind == UnitKind::file) run.file = file_bytes(file_name);
  return run;
}

std::string outcome_text(int failure) {
  if (failure == number_value(ErrorNumber::end_of_file)) return "EOF";
  return "ERR:" + std::to_string(failure);
}

std::string value_text(const ItemSpec& spec, const char* element) {
  std::int32_t i = 0;
  float r = 0;
  switch (spec.kind) {
    case Kind::integer:
      std::memcpy(&i, element, 4);
      return "i:" + std::to_string(i);
    case Kind::real: {
      std::memcpy(&r, element, 4);
      char digits[32];
      const auto result = std::to_chars(digits, digits + sizeof digits, r);
      return "r:" + std::string(digits, result.ptr);
    }
    case Kind::logical:
      return element[0] != 0 ? "l:1" : "l:0";
    case Kind::text:
      return "t:" + escape(std::string_view(element, spec.size));
    case Kind::integer_bytes:
      return "ia:" + escape(std::string_view(element, 4));
  }
  return {};
}

// A read is run twice, its items filled differently: an element holds the
// same bytes after both runs only where the statement stored it.
std::string read_line(const Statement& s) {
  const Run a = execute(s, '\xAA');
  const Run b = execute(s, '\x55');
  std::vector<std::string> parts;
  std::size_t at = 0;
  bool stored = true;
  for (const ItemSpec& spec : s.items) {
    for (std::size_t n = 0; n < spec.count && stored; ++n, at += spec.size) {
      stored = a.bytes.compare(at, spec.size, b.bytes, at, spec.size) == 0;
      if (stored) parts.push_back(value_text(spec, a.bytes.data() + at));
    }
  }
  if (a.failure != 0) parts.push_back(outcome_text(a.failure));
  if (s.next)
    parts.push_back("next:" + (a.next_failure != 0 ? outcome_text(a.next_failure) : escape(a.next)));
  std::string line;
  for (const std::string& part : parts) line += (line.empty() ? "" : "|") + part;
  return line;
}

std::string write_line(const Statement& s) {
  const Run run = execute(s, '\0');
  std::string value;
  bool untouched = false;
  switch (s.unit.kind) {
    case UnitKind::file:
      value = run.file;
      untouched = value.empty();
      break;
    case UnitKind::console:
      value = run.output;
      untouched = value.empty();
      break;
    case UnitKind::text:
      for (std::size_t r = 0; r < s.unit.records; ++r) {
        if (r > 0) value += '\n';
        value += run.bytes.substr(r * s.unit.length, s.unit.length);
      }
      untouched = run.bytes == s.variable;
      break;
  }
  if (run.failure == 0) return escape(value);
  if (untouched) return outcome_text(run.failure);
  return escape(value) + "|" + outcome_text(run.failure);
}

std::string answer(std::string_view line, bool& bad) {
  try {
    const Statement s = parse_statement(line);
    return s.direction == Direction::read ? read_line(s) : write_line(s);
  } catch (const Malformed& m) {
    bad = true;
    return "BAD:" + m.reason;
  }
}

}  // namespace
}  // namespace quorvan

int main() {
  const std::string input{std::istreambuf_iterator<char>(std::cin),
                          std::istreambuf_iterator<char>()};
  std::string_view rest = input;
  bool bad = false;
  while (!rest.empty()) {
    const std::size_t end = std::min(rest.find('\n'), rest.size());
    // Written at once, so that no buffered output is copied into a child.
    quorvan::platform::write_all(STDOUT_FILENO,
                                 quorvan::answer(rest.substr(0, end), bad) + "\n");
    rest.remove_prefix(std::min(end + 1, rest.size()));
  }
  return bad ? 1 : 0;
}
