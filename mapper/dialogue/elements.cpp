/*
 * Obtains the year elements and the title of one map, either typed at the console or read back
 * from the selected-years file. A typed entry is repeated as a whole until each element passes
 * accept_element, and is then recorded as a count, one record per element and the title; the
 * recorded path reads the same records in the same order and formats, so the two must change
 * together. The build affects the wording of some prompts, not the data. Both paths fill the
 * caller's MapElements and finish with ask_save.
 */
#include "mapper/dialogue/elements.h"

#include "io/routine_scope.h"
#include "io/statements.h"
#include "mapper/dialogue/save_question.h"
#include "mapper/files/run_log.h"
#include "mapper/one_based.h"

namespace quorvan {

namespace {

using io::console;

// Bounds of a typed element, whatever years the data hold.
constexpr std::int32_t FIRST_ALLOWED = 1602;
constexpr std::int32_t LAST_ALLOWED = 1963;
// A length above 998 restarts the entry, which in a three-column field means exactly 999.
constexpr std::int32_t RESTART_YEARS = 999;

struct Pair {
  std::int32_t first;
  std::int32_t years;
};

// The pair that a blank first year takes, as the element's prompt shows it.
Pair default_pair(std::int32_t MAPNO, std::int32_t i) {
  // Element 1 of map 1 gets 1930 30, the years 1930 to 1959; the others get 1900 60, the years
  // 1900 to 1959.
  return MAPNO == 1 && i == 1 ? Pair{1930, 30} : Pair{1900, 60};
}

// Chosen by the first year alone, so a further default pair in default_pair() needs its own text
// here, or the prompt would show the wrong one.
FixedText<9> default_text(Pair p) { return p.first == 1930 ? "(1930 30)" : "(1900 60)"; }

FixedText<2> suffix_text(std::int32_t k) { return FixedText<2>(ordinal_suffix(k)); }

// The tests of one typed element, in order; false restarts the map's entry.
bool accept_element(Pair typed, Pair fallback, Pair& element) {
  // Tested before the default is put in, so that 999 restarts the entry even when the first year
  // was left blank.
  if (typed.years > RESTART_YEARS - 1) return false;
  // The whole pair is replaced: a blank first year followed by 10 gives 1900 60, not 1900 10.
  if (typed.first == 0) typed = fallback;
  if (typed.years == 0) typed.years = 1;
  if (typed.years < 0) return false;
  if (typed.first > LAST_ALLOWED || typed.first < FIRST_ALLOWED) return false;
  // The last year is first + years - 1. So 1934 30 ends in 1963 and is accepted, while 1934 31
  // ends in 1964 and restarts the entry.
  if (typed.first + typed.years - 1 > LAST_ALLOWED) return false;
  element = typed;
  return true;
}

// One whole entry of the count and the elements; false when it restarts.
bool enter_elements(const MapCall& call, MapElements& e) {
  io::write(console,
            "(/,' Each map can be made from a number of ',          'elements.  Each element is "
            "either')");
  io::write(console,
            "(' a single year or a series of continuous ',          'years.  The total number "
            "of elements',/                         ,' can be 50.')");
  io::write(console,
            "(' Enter the number of element(s) in the',              I3,A2,' map which is the "
            "',A10,' map?',/,                     ' (1) ')",
            call.MAPNO, suffix_text(call.MAPNO), map_kind(call));
  io::read(console, "(I3)", e.NSUB);
  // A blank count reads as 0 and takes the 1 shown in the prompt. The bounds test follows at once,
  // because the count governs how far the element arrays are filled.
  if (e.NSUB == 0) e.NSUB = 1;
  if (e.NSUB > MAXELEM || e.NSUB < 0) return false;
  io::write(console,
            "(' Two parameters define an element.  They are ',      'the FIRST YEAR and the "
            "NUMBER OF ')");
  io::write(console,
            "(' YEARS.  If NUMBER OF YEARS is blank, it will ',        'be set to 1. '         "
            "                                     ,/,' A 999 entered as NUMBER OF YEARS "
            "terminates ',                ' and starts entry over again.')");
  io::write(console, "(' Separate each entry with a space or comma.'/)");
  for (std::int32_t i = 1; i <= e.NSUB; ++i) {
    const Pair fallback = default_pair(call.MAPNO, i);
    io::write(console,
              "(' Enter FIRST YEAR and NUMBER OF',                     ' YEARS in the ',I2,A2,"
              "' element ',A9,1X)",
              i, suffix_text(i), default_text(fallback));
    Pair typed{};
    // Column five is skipped whatever it holds, which is why a space or a comma will do as the
    // separator.
    io::read(console, "(I4,1X,I3)", typed.first, typed.years);
    Pair element{};
    // One rejected element throws away the count and the elements before it as well. What they
    // left in e is overwritten by the next attempt.
    if (!accept_element(typed, fallback, element)) return false;
    e.YRSTART[slot(i)] = element.first;
    e.YRLEN[slot(i)] = element.years;
  }
  return true;
}

void write_element_records(const MapElements& e) {
  io::write(SELECTED_YEARS, "(I3)", e.NSUB);
  for (std::size_t i = 0; i < static_cast<std::size_t>(e.NSUB); ++i)
    io::write(SELECTED_YEARS, "(I4,1X,I3)", e.YRSTART[i], e.YRLEN[i]);
}

// A count that the element list cannot hold, from a file edited by hand or
// written by other means, ends the run before anything overruns.
[[noreturn]] void refuse_count(const MapCall& call, std::int32_t NSUB) {
  // The same text goes to the console and the run log. It is constexpr so that it can stand where
  // a format text is checked during compilation.
  constexpr const char* message =
      "(/5X,'READ.DAT HOLDS',I4,' ELEMENTS FOR MAP',I4,'.  A MAP HAS 1 TO 50 ELEMENTS.')";
  io::write(console, message, NSUB, call.MAPNO);
  io::write(RUN_LOG, message, NSUB, call.MAPNO);
  // This function is declared [[noreturn]], so STOPJOB must not come back.
  STOPJOB(PGMNAM, "READ.DAT", NSUB, RUN_LOG);
}

void typed_entry(const MapCall& call, MapElements& e, io::Unit& BASUNIT, BaseFileList& bases) {
  while (!enter_elements(call, e)) {
  }
  // Written after the loop, so an entry that was restarted leaves no records behind in the file.
  write_element_records(e);
  if (call.build == Build::coprocessor) {
    io::write(console,
              "(' Enter the title of the map [up to 40 ',              'characters in length]. "
              "',/)");
  } else {
    io::write(console,
              "(' Enter the title of this map [up to 40 ',             'characters in length]. "
              "',/)");
  }
  io::read(console, "(4A10)", e.MAPTITLE);
  io::write(SELECTED_YEARS, "(4A10)", e.MAPTITLE);
  ask_save(BASUNIT, bases);
}

void recorded_entry(const MapCall& call, MapElements& e, io::Unit& BASUNIT,
                    BaseFileList& bases) {
  const bool coprocessor = call.build == Build::coprocessor;
  io::read(SELECTED_YEARS, "(I3)", e.NSUB);
  // Checked before the loop below, which uses the count to index arrays of MAXELEM elements.
  if (e.NSUB < 1 || e.NSUB > MAXELEM) refuse_count(call, e.NSUB);
  if (coprocessor) {
    io::write(console,
              "(' The number of elements in the',                      I3,A2,' map which is the "
              "',A10,' map is ',I3)",
              call.MAPNO, suffix_text(call.MAPNO), map_kind(call), e.NSUB);
  } else {
    io::write(console,
              "(' The number of element(s) in the',                    I3,A2,' map which is the "
              "',A10,' map is(are) ',I3)",
              call.MAPNO, suffix_text(call.MAPNO), map_kind(call), e.NSUB);
  }
  for (std::int32_t i = 1; i <= e.NSUB; ++i) {
    const std::size_t at = slot(i);
    io::read(SELECTED_YEARS, "(I4,1X,I3)", e.YRSTART[at], e.YRLEN[at]);
    io::write(console,
              "(' The FIRST YEAR and NUMBER OF YEARS in the ',         I2,A2,' element are ',I4,"
              "1X,I3)",
              i, suffix_text(i), e.YRSTART[at], e.YRLEN[at]);
  }
  io::read(SELECTED_YEARS, "(4A10)", e.MAPTITLE);
  if (coprocessor) {
    io::write(console, "(' The title of this map is ',4A10)", e.MAPTITLE);
  } else {
    io::write(console, "(' The title for this map are ',4A10)", e.MAPTITLE);
  }
  io::write(console, "(' Do you want to change it ? (N) ')");
  FixedText<1> ANS;
  io::read(console, "(A1)", ANS);
  // Any answer but Y or y, a blank included, keeps the recorded title.
  if (ANS == "Y" || ANS == "y") {
    if (coprocessor) {
      io::write(console,
                "(' Enter the title of this map [up to 40 ',             'characters in "
                "length].',/)");
    } else {
      io::write(console,
                "(' Enter the title for this map [up to 40 ',            'characters in "
                "length].',/)");
    }
    // The new title goes into e alone. The file is not rewritten, so reading it again brings back
    // the recorded title.
    io::read(console, "(4A10)", e.MAPTITLE);
  }
  ask_save(BASUNIT, bases);
}

}  // namespace

std::string_view ordinal_suffix(std::int32_t k) {
  switch (k) {
    case 1: return "st";
    case 2: return "nd";
    case 3: return "rd";
    default: return "th";
  }
}

// The tests are not exclusive: a later one overrides an earlier one, so their order matters. Map 1
// with FIRSTMAP 1 starts as BASE, becomes AVERAGE when DIFFLG is no, and ends as DIFFERENCE when
// RBASMAP is yes. The texts are padded to the ten characters that the prompts print with A10.
TitleWord map_kind(const MapCall& call) {
  TitleWord kind;
  if (call.MAPNO == call.FIRSTMAP) kind = "   BASE   ";
  if (call.MAPNO >= call.FIRSTMAP + 1) kind = "DIFFERENCE";
  if (call.DIFFLG == Flag::no) kind = "  AVERAGE ";
  if (call.RBASMAP == Flag::yes) kind = "DIFFERENCE";
  return kind;
}

// in_routine makes an error report name INPUT2 and not the helper that was running.
void INPUT2(const MapCall& call, MapElements& e, io::Unit& BASUNIT, BaseFileList& bases) {
  in_routine("INPUT2", [&] { typed_entry(call, e, BASUNIT, bases); });
}

void INPUT3(const MapCall& call, MapElements& e, io::Unit& BASUNIT, BaseFileList& bases) {
  in_routine("INPUT3", [&] { recorded_entry(call, e, BASUNIT, bases); });
}

}  // namespace quorvan
