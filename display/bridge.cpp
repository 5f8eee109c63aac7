/*
 * Carries a session's map requests to the two screen drawing methods and reports how they ended.
 * Both methods narrow the counts to 16 bits, split the title into two lines, draw, and then pass
 * the status to report_status under their own routine name.
 */
#include <array>

#include "display/display.h"
#include "display/status_messages.h"
#include "io/routine_scope.h"

namespace quorvan::display {

void Display::PREPLOT(std::int32_t NSTA, const StationIds& IDS, const StationVector& VAL,
                      const MapTitle& TITLE, const Marks& MARKS, float FMTCODE) {
  const auto count = static_cast<std::int16_t>(NSTA);
  // Entries past the stations in use keep their initial values, so scrplot gets full-sized arrays
  // whatever the count.
  StationIds IDCOPY{};
  std::array<MarkPair, NROWC> MARKCOPY{};
  for (std::size_t i = 0; i < stations_in_use(count); ++i) {
    IDCOPY[i] = IDS[i];
    // Two characters from position 0 are all that scrplot takes of a mark.
    MARKCOPY[i] = MARKS[i].sub<2>(0);
  }
  const TitleLines lines = build_title_lines(TITLE);
  const Status status =
      scrplot(count, IDCOPY, VAL, lines.TITLE1, lines.TITLE2, MARKCOPY, FMTCODE);
  // The message and its wait are the bridge's own statements.
  in_routine("PREPLOT", [&] { report_status(status, console_); });
}

void Display::PRECONT(std::int32_t NSTA, std::int32_t NNEAR, const StationVector& VAL,
                      const MapTitle& TITLE, float CINT, float XMID, float FMTCODE) {
  const TitleLines lines = build_title_lines(TITLE);
  const Status status = scrcont(static_cast<std::int16_t>(NSTA), static_cast<std::int16_t>(NNEAR),
                                VAL, lines.TITLE1, lines.TITLE2, CINT, XMID, FMTCODE);
  in_routine("PRECONT", [&] { report_status(status, console_); });
}

}  // namespace quorvan::display
