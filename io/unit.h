// A unit number: the name of a connection to a file. Made from a number
// only on purpose, so that a count or a column cannot pass for one.
#pragma once

#include <compare>
#include <cstdint>

namespace quorvan::io {

class Unit {
 public:
  constexpr explicit Unit(std::int32_t number) : number_(number) {}

  constexpr std::int32_t number() const { return number_; }

  friend constexpr auto operator<=>(Unit, Unit) = default;

 private:
  std::int32_t number_;
};

}  // namespace quorvan::io
