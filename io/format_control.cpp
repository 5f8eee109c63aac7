#include "io/format_control.h"

#include "io/records.h"
#include "io/run_errors.h"

namespace quorvan::io {

FormatControl::FormatControl(const Format& format, RecordActions& record)
    : format_(format), record_(record) {}

const DataEdit& FormatControl::next_edit() { return *advance(true); }

void FormatControl::finish() { advance(false); }

const DataEdit* FormatControl::advance(bool item_waiting) {
  while (true) {
    if (repeats_left_ > 0) {
      if (!item_waiting) return nullptr;
      --repeats_left_;
      return repeating_;
    }
    const FormatElement& e = format_.elements[at_];
    switch (e.op) {
      case Op::data:
        if (!item_waiting) return nullptr;
        ++at_;
        repeating_ = &e.edit;
        repeats_left_ = e.count - 1;
        return repeating_;
      case Op::group:
        frames_.push_back(Frame{at_, e.count - 1});
        ++at_;
        break;
      case Op::group_end:
        if (frames_.back().left > 0) {
          --frames_.back().left;
          at_ = frames_.back().group + 1;
        } else {
          frames_.pop_back();
          ++at_;
        }
        break;
      case Op::end:
        if (!item_waiting) return nullptr;
        // Without a data edit descriptor to come back to, the items could
        // never be taken.
        if (!format_.reversion_has_data) throw TransferError{ioerr::no_data_edit};
        record_.next_record();
        frames_.clear();
        at_ = format_.reversion;
        break;
      case Op::colon:
        if (!item_waiting) return nullptr;
        ++at_;
        break;
      case Op::literal:
        record_.literal(e);
        ++at_;
        break;
      case Op::skip:
      case Op::tab:
      case Op::tab_left:
      case Op::tab_right:
        record_.move(e.op, e.count);
        ++at_;
        break;
      case Op::slash:
        record_.next_record();
        ++at_;
        break;
      case Op::backslash:
        record_.unterminated();
        ++at_;
        break;
      case Op::scale:
        modes_.scale = e.count;
        ++at_;
        break;
      case Op::blanks_null:
      case Op::blanks_zero:
        modes_.blank_zero = e.op == Op::blanks_zero;
        ++at_;
        break;
      case Op::sign_default:
      case Op::sign_plus:
        modes_.plus = e.op == Op::sign_plus;
        ++at_;
        break;
    }
  }
}

}  // namespace quorvan::io
