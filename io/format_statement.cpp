/*
 * Carries one statement's items to or from records under a parsed format. A shared loop asks
 * format control for each item's descriptor, and control elements met on the way call back into
 * the record object, which holds the current column and one record's characters. Output builds a
 * record in a buffer and puts it to the sink when it ends; input fetches its first record before
 * any item.
 */
#include "io/format_statement.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "io/column_map.h"
#include "io/edit_input.h"
#include "io/edit_output.h"
#include "io/format_control.h"

namespace quorvan::io {

namespace {

// Positions are 0-based columns; a column must stay a 32-bit whole number.
std::int64_t checked(std::int64_t position) {
  // The limit itself is refused too: the last accepted column, 2147483646, still leaves room for
  // adding one.
  if (position >= std::numeric_limits<std::int32_t>::max())
    throw TransferError{ErrorNumber::position_past_record};
  return position;
}

std::int64_t moved(std::int64_t position, Op how, std::int64_t n) {
  return checked(ColumnMap::of_move(how, n).at(position));
}

class OutputRecord final : public RecordActions {
 public:
  explicit OutputRecord(RecordSink& sink)
      : sink_(sink), capacity_(static_cast<std::int64_t>(sink.capacity())) {}

  void field(const DataEdit& edit, const Modes& modes, const OutputItem& item, std::size_t index) {
    const std::int64_t width = field_width(edit, item.size);
    // With a capacity of 80, column 80 fails here even for a zero-width field, while a width of 5
    // at column 78 would reach 83 and fails on the next line.
    if (position_ >= capacity_) throw TransferError{ErrorNumber::position_past_record};
    if (position_ + width > capacity_) throw TransferError{ErrorNumber::field_past_record};
    place(edit_output(edit, width, modes, item, index));
  }

  void literal(std::string_view text, bool) override {
    if (position_ + static_cast<std::int64_t>(text.size()) > capacity_ && !text.empty())
      throw TransferError{ErrorNumber::literal_past_record};
    place(text);
  }
  void move(Op how, std::int64_t n) override {
    position_ = moved(position_, how, n);
    // Columns passed count toward the record, also at its end.
    length_ = std::max(length_, position_);
  }
  void next_record() override { emit(true); }
  // Takes effect only in finish(); records ended by "/" before or after it are still put as
  // terminated.
  void unterminated() override { unterminated_ = true; }
  std::int64_t position() const override { return position_; }

  // The statement's last record.
  void finish() { emit(!unterminated_); }

 private:
  void place(std::string_view chars) {
    if (chars.empty()) return;  // 0H and zero-width fields write nothing
    const auto at = static_cast<std::size_t>(position_);
    // Grows only, with blanks in the gap: "AB", T6 and "C" give size 6 with columns 2 to 4 blank.
    // After a move left, characters are overwritten in place.
    if (chars_.size() < at + chars.size()) chars_.resize(at + chars.size(), ' ');
    chars_.replace(at, chars.size(), chars);
    position_ += static_cast<std::int64_t>(chars.size());
    length_ = std::max(length_, position_);
  }

  void emit(bool terminated) {
    // Skips and tabs may run past the capacity without writing a field.
    if (length_ > capacity_) throw TransferError{ErrorNumber::field_past_record};
    // Trailing moves can leave length_ beyond the characters placed, so the record is padded with
    // blanks.
    chars_.resize(static_cast<std::size_t>(length_), ' ');
    sink_.put(chars_, terminated);
    chars_.clear();
    position_ = length_ = 0;
    capacity_ = static_cast<std::int64_t>(sink_.capacity());
  }

  RecordSink& sink_;
  std::int64_t capacity_;
  std::string chars_;
  std::int64_t position_ = 0;
  // Farthest column reached, never below position_ or chars_.size(), so a move left does not
  // shorten the record.
  std::int64_t length_ = 0;
  bool unterminated_ = false;
};

class InputRecord final : public RecordActions {
 public:
  // Reads at once, so a statement without items still consumes a record or throws at end of file.
  explicit InputRecord(RecordSource& source) : source_(source) { next_record(); }

  void field(const DataEdit& edit, const Modes& modes, const InputItem& item, std::size_t index) {
    const std::int64_t width = field_width(edit, item.size);
    const auto size = static_cast<std::int64_t>(chars_.size());
    std::string_view present;
    if (position_ < size)
      present = std::string_view(chars_).substr(static_cast<std::size_t>(position_),
                                                static_cast<std::size_t>(std::min(width, size - position_)));
    // Columns of the field past the record's end: a 10-character record read at column 8 with
    // width 5 gives 2 characters and 3 blanks.
    std::int64_t blanks = width - static_cast<std::int64_t>(present.size());
    std::int64_t advance = width;
    // A comma ends a field early, except in an A field; the next field
    // starts after it.
    if (const auto comma = present.find(','); edit.letter != 'A' && comma != std::string_view::npos) {
      // For "12,34" at width 5 the field is "12" and the position advances 3.
      present = present.substr(0, comma);
      blanks = 0;
      advance = static_cast<std::int64_t>(comma) + 1;
    }
    edit_input(edit, present, blanks, modes, item, index);
    position_ = checked(position_ + advance);
  }

  void literal(std::string_view, bool hollerith) override {
    throw TransferError{hollerith ? ErrorNumber::hollerith_on_input
                                  : ErrorNumber::literal_on_input};
  }
  void move(Op how, std::int64_t n) override { position_ = moved(position_, how, n); }
  void next_record() override {
    if (source_.get(chars_) == RecordStatus::end_of_file)
      throw TransferError{ErrorNumber::end_of_file};
    position_ = 0;
  }
  void unterminated() override {}
  std::int64_t position() const override { return position_; }

 private:
  RecordSource& source_;
  std::string chars_;
  std::int64_t position_ = 0;
};

template <class Record, class Item>
void transfer(const Format& format, std::span<const Item> items, Record& record) {
  FormatControl control(format, record);
  // modes() returns a reference, so field sees the changes next_edit made whichever argument is
  // evaluated first.
  for (const Item& item : items)
    for (std::size_t i = 0; i < item.count; ++i) record.field(control.next_edit(), control.modes(), item, i);
  control.finish();
}

}  // namespace

void write_records(const Format& format, std::span<const OutputItem> items, RecordSink& sink) {
  try {
    OutputRecord record(sink);
    transfer(format, items, record);
    record.finish();
  } catch (...) {
    sink.end_statement();
    throw;
  }
  // Outside the try, so a throw from this call does not lead to a second one.
  sink.end_statement();
}

void read_records(const Format& format, std::span<const InputItem> items, RecordSource& source) {
  // The rest of the last record is left unread: the next statement starts
  // with the next record.
  InputRecord record(source);
  transfer(format, items, record);
}

}  // namespace quorvan::io
