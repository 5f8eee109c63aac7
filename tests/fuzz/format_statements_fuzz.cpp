// The format-text interpreter on formats and records that no routine of the
// program would use: one format read from a file unit, a text variable or an
// array of texts, then written to a new file or back into the variable, then
// read from what was written. Each statement has error and end exits, as the
// program's own statements with exits do, so the units must stay usable
// after every failure.
//
// Input: CONTROL FS FORMAT FS ITEMS FS BYTES (FS the byte 1C).
// - CONTROL: byte 1 the target (0 a file unit, 1 a text, 2 an array of
//   texts), bytes 2-3 a text's length (1 to 1100), byte 4 the texts of an
//   array (1 to 8).
// - ITEMS, in list order: i, r, l an integer, real or logical; tN a text of
//   N characters (10 without N); I, R, L, T followed by N: arrays of N
//   (10 without N) of them, the texts of 10 characters.
// - BYTES: the file or the text read first; also the items' first values.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "io/fixed_text.h"
#include "io/items.h"
#include "io/statements.h"
#include "tests/fuzz/fuzz_input.h"

namespace quorvan {
namespace {

enum class Target { file, text, texts };

constexpr std::size_t most_items = 64;
constexpr std::size_t longest_text = 2000;
constexpr std::size_t largest_array = 200;

// Each item's storage is a block of its own, so that an editor that runs
// past an item shows at once. The same items are read into and written out.
struct Items {
  std::vector<std::vector<unsigned char>> storage;
  std::vector<io::InputItem> to_read;
  std::vector<io::OutputItem> to_write;

  void add(io::ItemKind kind, std::size_t size, std::size_t count, std::string_view first) {
    std::vector<unsigned char>& bytes = storage.emplace_back(size * count);
    for (std::size_t i = 0; i < bytes.size(); ++i)
      bytes[i] = first.empty() ? 0 : static_cast<unsigned char>(first[i % first.size()]);
    to_read.push_back(io::InputItem{kind, bytes.data(), size, count});
    to_write.push_back(to_read.back());
  }
};

std::size_t number_at(std::string_view letters, std::size_t& at, std::size_t otherwise,
                      std::size_t most) {
  std::size_t n = 0;
  bool any = false;
  while (at < letters.size() && letters[at] >= '0' && letters[at] <= '9') {
    n = std::min(n * 10 + static_cast<std::size_t>(letters[at++] - '0'), most);
    any = true;
  }
  return any && n > 0 ? n : otherwise;
}

Items items_of(std::string_view letters, std::string_view first) {
  Items items;
  for (std::size_t at = 0; at < letters.size() && items.to_read.size() < most_items;) {
    const char letter = letters[at++];
    switch (letter) {
      case 'i': items.add(io::ItemKind::integer, 4, 1, first); break;
      case 'r': items.add(io::ItemKind::real, 4, 1, first); break;
      case 'l': items.add(io::ItemKind::logical, 1, 1, first); break;
      case 't':
        items.add(io::ItemKind::text, number_at(letters, at, 10, longest_text), 1, first);
        break;
      case 'I':
        items.add(io::ItemKind::integer, 4, number_at(letters, at, 10, largest_array), first);
        break;
      case 'R':
        items.add(io::ItemKind::real, 4, number_at(letters, at, 10, largest_array), first);
        break;
      case 'L':
        items.add(io::ItemKind::logical, 1, number_at(letters, at, 10, largest_array), first);
        break;
      case 'T':
        items.add(io::ItemKind::text, 10, number_at(letters, at, 10, largest_array), first);
        break;
      default: break;
    }
  }
  return items;
}

constexpr io::Unit in_unit{10};
constexpr io::Unit out_unit{11};

void through_files(const io::FormatText& format, const Items& items, std::string_view bytes) {
  fuzz::put_file("IN.DAT", bytes);
  fuzz::run([&] {
    io::open(in_unit, "IN.DAT", io::Status::old_file);
    (void)io::read_items(io::err_end_exit, in_unit, format, items.to_read);
    // Reading goes on from where the statement left the unit.
    FixedText<1024> next;
    (void)io::read(io::err_end_exit, in_unit, "(A)", next);

    io::open(out_unit, "OUT.DAT", io::Status::new_file);
    (void)io::write_items(io::err_exit, out_unit, format, items.to_write);
    io::rewind(out_unit);
    (void)io::read_items(io::err_end_exit, out_unit, format, items.to_read);
  });
  fuzz::check_records("OUT.DAT");
}

void through_texts(const io::FormatText& format, const Items& items, std::string_view bytes,
                   std::size_t length, std::size_t records) {
  // Exactly the variable's characters, so that a record that runs past it
  // shows at once.
  std::vector<char> variable(length * records, ' ');
  std::copy_n(bytes.begin(), std::min(bytes.size(), variable.size()), variable.begin());
  const io::Internal target{variable.data(), length, records};
  fuzz::run([&] {
    (void)io::read_items(io::err_end_exit, target, format, items.to_read);
    std::fill(variable.begin(), variable.end(), '@');
    (void)io::write_items(io::err_exit, target, format, items.to_write);
    (void)io::read_items(io::err_end_exit, target, format, items.to_read);
  });
}

}  // namespace
}  // namespace quorvan

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quorvan;
  const auto part = fuzz::split(data, size, 4);
  fuzz::Numbers control(part[0]);
  const auto target = control.pick({Target::file, Target::text, Target::texts});
  const std::size_t low = control.byte();
  const std::size_t high = control.byte();
  const std::size_t length = 1 + (low | high << 8) % 1100;
  const std::size_t records = target == Target::texts ? 1 + control.byte() % 8 : 1;
  const io::FormatText format(io::runtime(part[1]));
  const Items items = items_of(part[2], part[3]);

  fuzz::InScratch here;
  if (target == Target::file) {
    through_files(format, items, part[3]);
  } else {
    through_texts(format, items, part[3], length, records);
  }
  return 0;
}
