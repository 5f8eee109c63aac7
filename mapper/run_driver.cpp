/*
 * Drives the run as a series of passes, each of which asks for its settings, reads input and makes
 * its maps one by one. RUNMODE steers a pass: typed asks about the selected-years file, read_back
 * takes the map elements through INPUT3, and new_periods keeps the input data already in the run.
 * prepare_next_pass sets the mode and the number of maps made, from which the next pass goes on
 * numbering. The run ends by an exception, even when all went well.
 */
#include "mapper/run_driver.h"

#include "io/routine_scope.h"
#include "io/run_errors.h"
#include "io/statements.h"
#include "mapper/dialogue/elements.h"
#include "mapper/dialogue/pass_dialogue.h"
#include "mapper/files/base_files.h"
#include "mapper/files/input_files.h"
#include "mapper/files/run_log.h"
#include "mapper/maps/forms.h"
#include "mapper/maps/kinds.h"
#include "mapper/print/printer_codes.h"
#include "mapper/unit_numbers.h"

namespace quorvan {

namespace {

using io::console;

bool yes(const FixedText<1>& ans) { return ans == "y" || ans == "Y"; }

// The fall-backs between a new and an existing file end after this many
// failed opens: a file that can be opened neither way would otherwise have
// them alternate for ever.
constexpr int SELECTED_YEARS_OPENS = 3;

[[noreturn]] void selected_years_unusable(const PassState& p) {
  io::write(console, "(/5X,A16,' CAN BE OPENED NEITHER AS AN OLD NOR AS A NEW FILE.')",
            p.RDFILE);
  STOPJOB(PGMNAM, "READ.DAT", SELECTED_YEARS_OPENS, RUN_LOG);
}

// With READ.DAT present and the answer N, NEW fails, OLD opens and the mode stays typed. With Y
// and no file, OLD fails, NEW opens and the mode goes back to typed, as there are no years to
// read.
void open_selected_years(Run& run) {
  PassState& p = run.pass;
  RunMode& RUNMODE = run.settings.RUNMODE;
  const bool coprocessor = run.build == Build::coprocessor;
  p.RDFILE = "READ.DAT";
  for (;;) {
    if (coprocessor) {
      io::write(console, "(/' Use previously selected years from file READ.DAT?','(N) ')");
    } else {
      io::write(console, "(/' USE PREVIOUSLY SELECTED YEARS FROM FILE READ.DAT?','(N) ')");
    }
    if (io::read(io::err_exit, console, "(A1)", p.RDSTAT) == io::Outcome::ok) break;
  }
  if (p.RDSTAT == "Y" || p.RDSTAT == "y") {
    RUNMODE = RunMode::read_back;
    p.RDSTAT = "OLD";
  } else {
    p.RDSTAT = "NEW";
  }
  int failures = 0;
  for (;;) {
    const io::Status status = p.RDSTAT == "OLD" ? io::Status::old_file : io::Status::new_file;
    if (io::open(io::err_exit, SELECTED_YEARS, p.RDFILE.view(), status) == io::Outcome::ok)
      return;
    // Tested before the status is switched, so the third failure ends the run, after NEW, OLD, NEW
    // or OLD, NEW, OLD.
    if (++failures == SELECTED_YEARS_OPENS) selected_years_unusable(p);
    if (p.RDSTAT == "NEW") {
      // It exists: reused, and written over from its start.
      p.RDSTAT = "OLD";
      continue;
    }
    if (coprocessor) {
      io::write(console, "(/5X,'No file found. A new one was opened.')");
    } else {
      io::write(console, "(/5X,'NO FILE FOUND. A NEW ONE WAS OPENED.')");
    }
    p.RDSTAT = "NEW";
    io::pause("ENTER A RETURN TO CONTINUE");
    RUNMODE = RunMode::typed;
  }
}

// True when the user declines the screen maps of this map.
bool declines_screen() {
  for (;;) {
    io::write(console, "(/,1X,A,A)", "Do you wish to see the maps displayed on",
              " the screen (Y)  ");
    FixedText<1> ANSCRN;
    io::read(console, "(A1)", ANSCRN);
    if (ANSCRN == "N" || ANSCRN == "n") return true;
    // Another answer brings the question back, unlike in wants_more_maps, where everything but Y
    // means no.
    if (ANSCRN == " " || ANSCRN == "Y" || ANSCRN == "y") return false;
  }
}

void make_one_map(Run& run) {
  PassSettings& s = run.settings;
  PassState& p = run.pass;
  log_separator();
  log_map_number(p.MAPNO);
  const MapCall call{run.build, p.MAPNO, p.FIRSTMAP, s.DIFFLG, s.RBASMAP};
  if (s.RUNMODE == RunMode::read_back) {
    INPUT3(call, run.elements, s.BASUNIT, s.bases);
  } else {
    INPUT2(call, run.elements, s.BASUNIT, s.bases);
  }
  p.NOSCRN = declines_screen();
  log_elements(run.elements);
  make_map(run);
}

// Made or skipped, every map leaves the per-map settings as the pass set them.
void next_map(Run& run) {
  restore_pass_words(run);
  ++run.pass.MAPNO;
}

void run_pass(Run& run) {
  PassSettings& s = run.settings;
  PassState& p = run.pass;
  INPUT1(s, run.dialogue);
  // This can change the mode to read_back, so it has to come before the tests of RUNMODE below.
  if (s.RUNMODE == RunMode::typed) open_selected_years(run);
  io::write(console, "(/,'     ***** READING INPUT DATA ****** ',/)");
  if (s.RUNMODE != RunMode::typed) {
    // With 4 maps made and 3 more asked for, FIRSTMAP is 5, NMAPS becomes 7 and the loop below
    // makes maps 5, 6 and 7.
    p.FIRSTMAP = p.MAPSDONE + 1;
    s.NMAPS += p.MAPSDONE;
  }
  set_pass_format_code(run);
  p.FORMOUT = 0.0f;
  if (s.RUNMODE != RunMode::new_periods) read_input_files(run);
  set_title_words(run);
  if (s.DIFFLG == Flag::yes && s.RBASMAP == Flag::yes) read_base_set(run);

  log_separator();
  // Year minus YROFF is 1 for the first year: a FIRSTYR of 1901 gives 1900. The input data must be
  // in place by now.
  p.YROFF = run.data.FIRSTYR - 1;
  // The file stays open between passes, so each pass has to go back to its first record.
  io::rewind(SELECTED_YEARS);
  // Fixed before the loop, while next_map advances MAPNO; zero or less makes no map.
  const std::int32_t count = s.NMAPS - p.FIRSTMAP + 1;
  p.MAPNO = p.FIRSTMAP;
  for (std::int32_t k = 0; k < count; ++k) {
    make_one_map(run);
    next_map(run);
  }
}

bool wants_more_maps() {
  io::write(console,
            "(' Do you want more maps using the same periods or ',  /,' using the same "
            "climatic data? (N)  ')");
  FixedText<1> ANSMORE;
  io::read(console, "(A1)", ANSMORE);
  return yes(ANSMORE);
}

std::int32_t ask_next_pass() {
  io::write(console,
            "(' 1. New input data with the same periods.',/,         ' 2. The same input data "
            "with new periods. (2)   ')");
  std::int32_t NEXTOPT = 0;
  io::read(console, "(I2)", NEXTOPT);
  return NEXTOPT;
}

void prepare_next_pass(Run& run, std::int32_t NEXTOPT) {
  PassSettings& s = run.settings;
  // A total over all passes, since run_pass has already added the earlier maps to NMAPS.
  run.pass.MAPSDONE = s.NMAPS;
  for (Flag* f : {&s.DEPART, &s.NORM, &s.NONDPT, &s.PRCNT, &s.DEFAULT, &s.METRIC}) *f = Flag::no;
  // A blank answer reads as 0 and gives new_periods, as does every number but 1.
  s.RUNMODE = NEXTOPT == 1 ? RunMode::read_back : RunMode::new_periods;
}

// The end record, the list of output files and the printer's reset codes.
void end_run(const Run& run) {
  const PassSettings& s = run.settings;
  log_end();
  io::write(console, "(/,' THE OUTPUT FILES ARE:',/)");
  io::write(console, "(' 1. ',A15,' --FILE WITH MAP')", s.MAPFIL);
  io::write(console, "(' 2. ',A15,' --DATA FILE')", s.DATFIL.sub<15>(0));
  io::write(console, "(' 3. ',A16,' --SELECTED YEARS FILE *')", run.pass.RDFILE);
  io::write(console, "(/' * -- for analyzing the same years from another ',  'data set.')");
  io::write(console, "(/,' Enter \"PRINT ',A15,'\" TO PRINT THE',             ' MAPS. ',/)",
            s.MAPFIL);
  write_reset_codes(s.IPRINT);
}

}  // namespace

void QUORVAN(Run& run) {
  // Every step of the run that is no routine of its own is the main
  // routine's, whichever helper runs it.
  in_routine(MAIN_ROUTINE, [&] {
    // Opened once, ahead of the first pass, because PRINTMP reads the layout from this unit and
    // does not open it.
    io::open(MAP_LAYOUT, "TAPE71.DAT", io::Status::old_file);
    run.settings.RUNMODE = RunMode::typed;
    for (;;) {
      run_pass(run);
      if (!wants_more_maps()) break;
      prepare_next_pass(run, ask_next_pass());
    }
    end_run(run);
  });
  // run_frame catches this, closes the units and gives the exit status; the unwinding also frees
  // the Run that run_program holds.
  throw RunStop(" JOB COMPLETED ");
}

}  // namespace quorvan
