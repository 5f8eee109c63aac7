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

  const Format& format_;
  RecordActions& record_;
  Modes modes_;
  std::size_t at_ = 0;         // next element
  std::vector<Frame> frames_;  // open groups
  const DataEdit* repeating_ = nullptr;
  std::int64_t repeats_left_ = 0;
};

}  // namespace quorvan::io
