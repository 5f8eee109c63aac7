// Format control for one statement: hands out the data edit descriptor of
// each item in turn and acts on the control elements met on the way. It is
// constexpr so that literal format texts can be walked with their items'
// kinds while the program is compiled.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "io/column_map.h"
#include "io/format.h"
#include "io/records.h"
#include "io/run_errors.h"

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
  // The characters of an apostrophe literal or, when `hollerith`, of nH.
  constexpr virtual void literal(std::string_view text, bool hollerith) = 0;
  // nX, Tn, TLn, TRn: `how` is Op::skip, tab, tab_left or tab_right.
  constexpr virtual void move(Op how, std::int64_t n) = 0;
  // "/", and the end of a record before reversion.
  constexpr virtual void next_record() = 0;
  // "\".
  constexpr virtual void unterminated() = 0;
  // The current column, from 0.
  constexpr virtual std::int64_t position() const = 0;

 protected:
  ~RecordActions() = default;
};

class FormatControl {
 public:
  constexpr FormatControl(const Format& format, RecordActions& record)
      : format_(format), record_(record) {}

  // The descriptor for the next item; none when the format has no data
  // edit descriptor left to take it.
  constexpr const DataEdit* find_next_edit() { return advance(true); }
  // The same, throwing TransferError when there is none.
  constexpr const DataEdit& next_edit() {
    const DataEdit* edit = advance(true);
    // Without a data edit descriptor to come back to, the items could
    // never be taken.
    if (edit == nullptr) throw TransferError{ErrorNumber::no_data_edit};
    return *edit;
  }
  // After the last item: goes on up to the next data edit descriptor, a
  // ":" or the final ")".
  constexpr void finish() { advance(false); }

  constexpr const Modes& modes() const { return modes_; }

 private:
  struct Frame {
    std::size_t group;
    std::int64_t left;  // repetitions still to come after the current one
  };

  constexpr const DataEdit* advance(bool item_waiting) {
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
          if (e.body != GroupBody::data) {
            if (!repeat(at_, item_waiting)) return nullptr;
            at_ = e.match + 1;
            break;
          }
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
          if (!item_waiting || !format_.reversion_has_data) return nullptr;
          record_.next_record();
          frames_.clear();
          at_ = format_.reversion;
          break;
        default:
          if (!act(e, item_waiting)) return nullptr;
          ++at_;
          break;
      }
    }
  }

  // Acts on a control element; false when it stops format control.
  constexpr bool act(const FormatElement& e, bool item_waiting) {
    switch (e.op) {
      case Op::colon:
        return item_waiting;
      case Op::literal:
        record_.literal(format_.literal(e), e.hollerith);
        break;
      case Op::skip:
      case Op::tab:
      case Op::tab_left:
      case Op::tab_right:
        record_.move(e.op, e.count);
        break;
      case Op::slash:
        record_.next_record();
        break;
      case Op::backslash:
        record_.unterminated();
        break;
      case Op::scale:
        modes_.scale = e.count;
        break;
      case Op::blanks_null:
      case Op::blanks_zero:
        modes_.blank_zero = e.op == Op::blanks_zero;
        break;
      case Op::sign_default:
      case Op::sign_plus:
        modes_.plus = e.op == Op::sign_plus;
        break;
      default:  // data, groups and the end are format control's own
        break;
    }
    return true;
  }

  // All repetitions of a group that takes no item; false when a ":"
  // stopped format control inside. A repetition of such a group acts on
  // the statement's modes as the one before it did, and "\" and a ":" that
  // let it pass do the same again; so only its records, literals and moves
  // can make a repetition count, and only as far as they change something.
  constexpr bool repeat(std::size_t group, bool item_waiting) {
    const FormatElement& g = format_.elements[group];
    switch (g.body) {
      case GroupBody::records:
        // Every repetition ends a record: the statement's own records, each
        // written or read.
        for (std::int64_t k = 0; k < g.count; ++k)
          if (!once(group, item_waiting)) return false;
        return true;
      case GroupBody::text:
        // A repetition that ends where it began leaves the next ones to
        // write the same characters into the same columns. Until then each
        // one moves its literals along a record of bounded capacity, or
        // fails at its end.
        for (std::int64_t k = 0; k < g.count; ++k) {
          const std::int64_t from = record_.position();
          if (!once(group, item_waiting)) return false;
          if (record_.position() == from) break;
        }
        return true;
      default: {
        // Moves only: after the first repetition, all the others together
        // come to going as far as the highest column they reach, then to
        // where the last one ends.
        if (!once(group, item_waiting)) return false;
        if (g.count == 1) return true;
        const Motion rest = motion_of(format_.elements, group).repeated(g.count - 1);
        const std::int64_t p = record_.position();
        if (const std::int64_t highest = rest.reach.at(p); highest != ColumnMap::none) {
          record_.move(Op::tab, highest + 1);
          record_.move(Op::tab, rest.end.at(p) + 1);
        }
        return true;
      }
    }
  }

  // One repetition of the body of a group that takes no item.
  constexpr bool once(std::size_t group, bool item_waiting) {
    const std::vector<FormatElement>& elements = format_.elements;
    for (std::size_t i = group + 1; i < elements[group].match; ++i) {
      if (elements[i].op == Op::group) {
        if (!repeat(i, item_waiting)) return false;
        i = elements[i].match;
      } else if (!act(elements[i], item_waiting)) {
        return false;
      }
    }
    return true;
  }

  const Format& format_;
  RecordActions& record_;
  Modes modes_;
  std::size_t at_ = 0;         // next element
  std::vector<Frame> frames_;  // open groups
  const DataEdit* repeating_ = nullptr;
  std::int64_t repeats_left_ = 0;
};

}  // namespace quorvan::io
