// A run in its first pass as the dialogue leaves it, chosen by bytes of a
// fuzz input: the variable, the season and the station count that goes with
// the variable, and the form of the values as each answer of the form menu
// sets it.
#pragma once

#include <array>
#include <memory>

#include "mapper/run.h"
#include "tests/fuzz/fuzz_input.h"

namespace quorvan::fuzz {

namespace detail {

inline void set_pass(Numbers& control, Run& run) {
  PassSettings& s = run.settings;
  s.CLIVAR = control.byte() % 2 == 0 ? "T" : "R";
  s.GRID = s.CLIVAR == "T" ? 77 : 96;
  s.SEASON = control.pick<const char*>({"ANNUAL", "WINTER", "SPRING", "SUMMER", "AUTUMN"});
}

// A flag that the answer leaves alone stays as a first pass has it, never
// set. PRCNT can be set for temperature, as the menu allows.
inline void set_form(Numbers& control, Run& run) {
  constexpr Flag Y = Flag::yes, N = Flag::no, U = Flag::unset;
  struct Answer {
    Flag DEFAULT, NORM, NONDPT, DEPART, PRCNT, METRIC;
  };
  static constexpr std::array<Answer, 7> answers{{
      {Y, U, U, U, U, Y},  // C, or blank for temperature
      {N, Y, U, U, U, U},  // N
      {N, U, Y, U, U, N},  // U
      {N, U, Y, U, U, Y},  // X
      {Y, U, U, U, Y, Y},  // P, or blank for precipitation
      {N, U, U, Y, U, N},  // I or F
      {N, U, U, Y, U, Y},  // M
  }};
  const Answer& a = answers[control.byte() % answers.size()];
  PassSettings& s = run.settings;
  s.DEFAULT = a.DEFAULT;
  s.NORM = a.NORM;
  s.NONDPT = a.NONDPT;
  s.DEPART = a.DEPART;
  s.PRCNT = a.PRCNT;
  s.METRIC = a.METRIC;
}

}  // namespace detail

// Three bytes: the variable (even T, odd R), the season, the answer of the
// form menu.
inline std::unique_ptr<Run> first_pass(Numbers& control) {
  auto run = std::make_unique<Run>();
  detail::set_pass(control, *run);
  detail::set_form(control, *run);
  return run;
}

}  // namespace quorvan::fuzz
