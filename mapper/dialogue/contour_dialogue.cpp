#include "mapper/dialogue/contour_dialogue.h"

#include "io/routine_scope.h"
#include "io/statements.h"

namespace quorvan {

namespace {

// Every answer but a blank, N or n asks for the change.
bool wants_change() {
  FixedText<1> answer;
  io::read(io::console, "(A1)", answer);
  return answer[0] != ' ' && answer[0] != 'N' && answer[0] != 'n';
}

// The interval answer. Its value is read in hundredths when typed without
// a point, like every "(F7.2)" answer; the abort test takes the number as
// typed, so that "99", as the prompt asks, aborts and is not an interval of
// 0.99. True when the user aborted.
bool read_interval(float& CINT) {
  FixedText<7> answer;
  io::read(io::console, "(A7)", answer);
  float as_typed = 0.0F;
  io::read(io::internal(answer), "(F7.0)", as_typed);
  if (as_typed >= 99.0F) return true;
  io::read(io::internal(answer), "(F7.2)", CINT);
  return CINT >= 99.0F;
}

}  // namespace

void CINMIDP(std::int32_t NOSTA, const StationVector& V, float& CINT, float& XMID, float& VMIN,
             float& VMAX) {
  // The report names the routine, not the helper that read the answer.
  in_routine("CINMIDP", [&] {
    VMAX = V[0];
    VMIN = V[0];
    for (std::int32_t i = 0; i < NOSTA; ++i) {
      const float v = V[static_cast<std::size_t>(i)];
      if (v < VMIN) VMIN = v;
      if (v > VMAX) VMAX = v;
    }
    for (;;) {
      XMID = static_cast<float>((static_cast<long double>(VMAX) + VMIN) / 2.0L);
      CINT = static_cast<float>((static_cast<long double>(VMAX) - VMIN) / 12.0L);
      io::write(io::console,
                "(/,' The maximum is   ',F9.2,/,' The minimun',' is   ',F9.2,/,"
                "' The mid-point is ',F9.2)",
                VMAX, VMIN, XMID);
      io::write(io::console,
                "(/,' Twelve colors are used for a screen contour map.',/,"
                "' Twelve symbols are used for a paper contour map.')");
      io::write(io::console,
                "(/,' The default mid-point corresponding to ','the +/- contour line is ',"
                "F7.2,/,' Do you want to change it?  (N) ')",
                XMID);
      if (wants_change()) {
        io::write(io::console,
                  "(/,' Enter the mid-point to correspond to ','the +/- contour line. ',1X)");
        io::read(io::console, "(F7.2)", XMID);
      }
      io::write(io::console,
                "(/,1X,'The default contour interval is ',F7.2,/,"
                "' Do you want to change it?  (N) ')",
                CINT);
      if (!wants_change()) break;
      io::write(io::console, "(' Enter the contour interval or 99 to abort. ',1X)");
      if (!read_interval(CINT)) break;
    }
    io::write(io::console, "(/,14X,'***** MAPPING *****',/)");
  });
}

}  // namespace quorvan
