/*
 * Writes the driver's records to the run log in fixed layouts and holds the fatal stop, which
 * leaves by an exception. The filler texts come from two constant tables and the values from the
 * caller, so nothing is kept between calls.
 */
#include "mapper/files/run_log.h"

#include <array>
#include <vector>

#include "io/routine_scope.h"
#include "io/run_errors.h"
#include "io/statements.h"

namespace quorvan {

namespace {

// Kept as the program keeps them: 30 and 5 items of four characters.
const std::array<FixedText<4>, 30> LOGTTL = [] {
  std::array<FixedText<4>, 30> a;
  a.fill(FixedText<4>("----"));
  return a;
}();
const std::array<FixedText<4>, 5> ENDTXT = [] {
  std::array<FixedText<4>, 5> a;
  a.fill(FixedText<4>("****"));
  return a;
}();

}  // namespace

void STOPJOB(const FixedText<10>& caller, const FixedText<10>& text, std::int32_t flag,
             io::Unit unit) {
  in_routine("STOPJOB", [&] {
    const io::Target to = unit.number() <= 0 ? io::Target(io::console) : io::Target(unit);
    io::write(to, "(1H0,'STOP ',A10,'--',A10,'  ERROR FLAG= ',I5)", caller, text, flag);
  });
  // The throw stands last, after the record, so the reason for the stop is already written when
  // the stack unwinds.
  throw RunStop("ERROR");
}

void log_separator() { io::write(RUN_LOG, "(1H ,5X,30A4)", LOGTTL); }

void log_map_number(std::int32_t MAPNO) {
  io::write(RUN_LOG, "(1H ,15X,'MAP NUMBER -. ',I4)", MAPNO);
}

void log_elements(const MapElements& elements) {
  std::vector<io::OutputItem> items{io::item(elements.NSUB)};
  // NSUB itself is printed as it stands, but an oversized count adds no pairs beyond MAXELEM.
  for (std::int32_t i = 0; i < elements.NSUB && i < MAXELEM; ++i) {
    items.push_back(io::item(elements.YRSTART[static_cast<std::size_t>(i)]));
    items.push_back(io::item(elements.YRLEN[static_cast<std::size_t>(i)]));
  }
  // The first line takes ten pairs and each later one twelve.
  io::write_items(RUN_LOG, "(1H ,5X,I4,' SUBPERIODS: ',10(2X,I4,1X,I3)/(12X,12(2X,I4,1X,I3)))",
                  items);
}

void log_end() { io::write(RUN_LOG, "(' QUORVAN',' END',5A4)", ENDTXT); }

}  // namespace quorvan
