#include "io/format_control.h"

#include <algorithm>
#include <cstdlib>

#include "io/records.h"
#include "io/run_errors.h"

namespace quorvan::io {

namespace {

constexpr std::int64_t none = ColumnMap::none;

std::int64_t sum(std::int64_t a, std::int64_t b) {
  if (a == none || b == none) return none;
  return std::clamp(a + b, none, ColumnMap::beyond);
}

std::int64_t times(std::int64_t k, std::int64_t a) {
  if (a == 0 || a == none) return a;
  if (std::abs(a) > ColumnMap::beyond / k) return a > 0 ? ColumnMap::beyond : none;
  return k * a;
}

// A run of moves: where it leaves the position, and the highest column that
// a move in it reaches (none without a move).
struct Motion {
  ColumnMap end{};
  ColumnMap reach{none, none};

  Motion then(const Motion& next) const {
    return {next.end.after(end), reach.higher(next.reach.after(end))};
  }

  Motion repeated(std::int64_t count) const {
    if (count == 1) return *this;
    // The repetitions start at p, f(p), f(f(p)) ... for f = end. When f
    // moves right every start is beyond the one before, so the last
    // repetition reaches furthest; otherwise no start after the second is
    // beyond the second's.
    const ColumnMap highest = end.shift > 0 ? reach.after(end.repeated(count - 1))
                                            : reach.higher(reach.after(end));
    return {end.repeated(count), highest};
  }
};

// One repetition of the body of a group that holds nothing but moves and
// elements that do not move.
Motion motion_of(const std::vector<FormatElement>& elements, std::size_t group) {
  Motion m;
  for (std::size_t i = group + 1; i < elements[group].match; ++i) {
    const FormatElement& e = elements[i];
    switch (e.op) {
      case Op::group:
        m = m.then(motion_of(elements, i).repeated(e.count));
        i = e.match;
        break;
      case Op::skip:
      case Op::tab:
      case Op::tab_left:
      case Op::tab_right: {
        const ColumnMap to = ColumnMap::of_move(e.op, e.count);
        m = m.then(Motion{to, to});
        break;
      }
      default:
        break;
    }
  }
  return m;
}

}  // namespace

ColumnMap ColumnMap::of_move(Op how, std::int64_t n) {
  switch (how) {
    case Op::tab: return {none, std::max<std::int64_t>(n - 1, 0)};
    case Op::tab_left: return {-n, 0};
    default: return {n, none};  // nX, TRn
  }
}

std::int64_t ColumnMap::at(std::int64_t p) const { return std::max(sum(p, shift), floor); }

ColumnMap ColumnMap::after(const ColumnMap& first) const {
  return {sum(first.shift, shift), std::max(sum(first.floor, shift), floor)};
}

ColumnMap ColumnMap::repeated(std::int64_t count) const {
  if (count == 1 || shift == none) return *this;
  if (shift > 0) return {times(count, shift), sum(floor, times(count - 1, shift))};
  return {times(count, shift), floor};
}

ColumnMap ColumnMap::higher(const ColumnMap& other) const {
  return {std::max(shift, other.shift), std::max(floor, other.floor)};
}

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
        if (!item_waiting) return nullptr;
        // Without a data edit descriptor to come back to, the items could
        // never be taken.
        if (!format_.reversion_has_data) throw TransferError{ErrorNumber::no_data_edit};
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

bool FormatControl::act(const FormatElement& e, bool item_waiting) {
  switch (e.op) {
    case Op::colon:
      return item_waiting;
    case Op::literal:
      record_.literal(e);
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

// A repetition of a group that takes no item acts on the statement's modes
// as the one before it did, and "\" and a ":" that let it pass do the same
// again; so only its records, literals and moves can make a repetition
// count, and only as far as they change something.
bool FormatControl::repeat(std::size_t group, bool item_waiting) {
  const FormatElement& g = format_.elements[group];
  switch (g.body) {
    case GroupBody::records:
      // Every repetition ends a record: the statement's own records, each
      // written or read.
      for (std::int64_t k = 0; k < g.count; ++k)
        if (!once(group, item_waiting)) return false;
      return true;
    case GroupBody::text:
      // A repetition that ends where it began leaves the next ones to write
      // the same characters into the same columns. Until then each one
      // moves its literals along a record of bounded capacity, or fails
      // at its end.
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
      if (const std::int64_t highest = rest.reach.at(p); highest != none) {
        record_.move(Op::tab, highest + 1);
        record_.move(Op::tab, rest.end.at(p) + 1);
      }
      return true;
    }
  }
}

bool FormatControl::once(std::size_t group, bool item_waiting) {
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

}  // namespace quorvan::io
