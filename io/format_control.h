// Format control for one statement: hands out the data edit descriptor of
// each item in turn and acts on the control elements met on the way.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "io/format.h"

namespace quorvan::io {

// The modes a statement starts with and that P, BN/BZ and S/SS/SP change.
struct Modes {
  std::int64_t scale = 0;
  bool plus = false;        // SP
  bool blank_zero = false;  // BZ
};

// A column (from 0) as a function of the column p before a run of moves:
// max(p + shift, floor). Each move has this form (T forgets p, TL stops at
// the first column), and so has any sequence or repetition of moves. `none`
// stands for minus infinity in either part; sums saturate at `beyond`, far
// past any column a record may reach.
struct ColumnMap {
  static constexpr std::int64_t beyond = std::int64_t{1} << 60;
  static constexpr std::int64_t none = -beyond;

  std::int64_t shift = 0;
  std::int64_t floor = none;

  // Where nX, Tn, TLn or TRn (`how`) goes.
  static ColumnMap of_move(Op how, std::int64_t n);

  std::int64_t at(std::int64_t p) const;
  // This map applied after `first`.
  ColumnMap after(const ColumnMap& first) const;
  // The map `times` times in a row (times >= 1).
  ColumnMap repeated(std::int64_t times) const;
  // The higher of the two columns, for every p.
  ColumnMap higher(const ColumnMap& other) const;
};

// What control elements do to the statement's record.
class RecordActions {
 public:
  // An apostrophe literal or nH.
  virtual void literal(const FormatElement& element) = 0;
  // nX, Tn, TLn, TRn: `how` is Op::skip, tab, tab_left or tab_right.
  virtual void move(Op how, std::int64_t n) = 0;
  // "/", and the end of a record before reversion.
  virtual void next_record() = 0;
  // "\".
  virtual void unterminated() = 0;
  // The current column, from 0.
  virtual std::int64_t position() const = 0;

 protected:
  ~RecordActions() = default;
};

class FormatControl {
 public:
  FormatControl(const Format& format, RecordActions& record);

  // The descriptor for the next item. Throws TransferError when the format
  // has no data edit descriptor left to take it.
  const DataEdit& next_edit();
  // After the last item: goes on up to the next data edit descriptor, a
  // ":" or the final ")".
  void finish();

  const Modes& modes() const { return modes_; }

 private:
  struct Frame {
    std::size_t group;
    std::int64_t left;  // repetitions still to come after the current one
  };
  const DataEdit* advance(bool item_waiting);
  // Acts on a control element; false when it stops format control.
  bool act(const FormatElement& e, bool item_waiting);
  // All repetitions of a group that takes no item, and one repetition of
  // its body; false when a ":" stopped format control inside.
  bool repeat(std::size_t group, bool item_waiting);
  bool once(std::size_t group, bool item_waiting);

  const Format& format_;
  RecordActions& record_;
  Modes modes_;
  std::size_t at_ = 0;         // next element
  std::vector<Frame> frames_;  // open groups
  const DataEdit* repeating_ = nullptr;
  std::int64_t repeats_left_ = 0;
};

}  // namespace quorvan::io
