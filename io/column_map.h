// Where runs of moves (nX, Tn, TLn, TRn) leave a record's column, so that
// format control can repeat a group of moves without walking every
// repetition.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "io/format.h"

namespace quorvan::io {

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
  static constexpr ColumnMap of_move(Op how, std::int64_t n) {
    switch (how) {
      case Op::tab: return {none, std::max<std::int64_t>(n - 1, 0)};
      case Op::tab_left: return {-n, 0};
      default: return {n, none};  // nX, TRn
    }
  }

  constexpr std::int64_t at(std::int64_t p) const { return std::max(sum(p, shift), floor); }
  // This map applied after `first`.
  constexpr ColumnMap after(const ColumnMap& first) const {
    return {sum(first.shift, shift), std::max(sum(first.floor, shift), floor)};
  }
  // The map `count` times in a row (count >= 1).
  constexpr ColumnMap repeated(std::int64_t count) const {
    if (count == 1 || shift == none) return *this;
    if (shift > 0) return {times(count, shift), sum(floor, times(count - 1, shift))};
    return {times(count, shift), floor};
  }
  // The higher of the two columns, for every p.
  constexpr ColumnMap higher(const ColumnMap& other) const {
    return {std::max(shift, other.shift), std::max(floor, other.floor)};
  }

 private:
  static constexpr std::int64_t sum(std::int64_t a, std::int64_t b) {
    if (a == none || b == none) return none;
    return std::clamp(a + b, none, beyond);
  }
  static constexpr std::int64_t times(std::int64_t k, std::int64_t a) {
    if (a == 0 || a == none) return a;
    if ((a < 0 ? -a : a) > beyond / k) return a > 0 ? beyond : none;
    return k * a;
  }
};

// A run of moves: where it leaves the position, and the highest column that
// a move in it reaches (none without a move).
struct Motion {
  ColumnMap end{};
  ColumnMap reach{ColumnMap::none, ColumnMap::none};

  constexpr Motion then(const Motion& next) const {
    return {next.end.after(end), reach.higher(next.reach.after(end))};
  }

  constexpr Motion repeated(std::int64_t count) const {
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
constexpr Motion motion_of(const std::vector<FormatElement>& elements, std::size_t group) {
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

}  // namespace quorvan::io
