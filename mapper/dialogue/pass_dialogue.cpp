/*
 * Asks the user for the settings of one pass and opens the files that the answers name.
 * run_dialogue picks the questions by RUNMODE and passes one PassSettings through them, so later
 * questions can depend on earlier answers: the variable decides what a blank form answer means,
 * and the map kind decides whether a BASE file is asked for. Many questions are repeated after an
 * unreadable answer, while those read without an error exit end the run instead. DialogueMemory
 * carries the number of maps to a later pass that does not ask for it.
 */
#include "mapper/dialogue/pass_dialogue.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "io/context.h"
#include "io/routine_scope.h"
#include "io/statements.h"
#include "mapper/dialogue/title_screen.h"
#include "mapper/one_based.h"
#include "mapper/print/printer_codes.h"
#include "mapper/unit_numbers.h"

namespace quorvan {

namespace {

using io::console;
using io::err_exit;
using io::Outcome;


// A blank is not a yes, which suits the prompts showing (N). A prompt whose default is yes has to
// test for the blank itself, as ask_map_kind does.
bool yes(const FixedText<1>& ans) { return ans == "y" || ans == "Y"; }

// Read without exits, so a failing read ends the run and does not repeat the prompt.
FixedText<1> ask_letter(const io::FormatText& prompt) {
  io::write(console, prompt);
  FixedText<1> ANS;
  io::read(console, "(A1)", ANS);
  return ANS;
}

template <std::size_t N>
void ask_name(const io::FormatText& prompt, FixedText<N>& name, std::string_view fallback) {
  for (;;) {
    io::write(console, prompt);
    // err_exit covers errors but not the end of input, which therefore ends the run; otherwise
    // this loop would ask forever once the input had run out. The other loops on err_exit rely on
    // the same thing.
    if (io::read(err_exit, console, "(A15)", name) == Outcome::ok) break;
  }
  if (name.blank()) name = fallback;
}

void ask_output_names(PassSettings& s) {
  ask_name("(/,' Enter the name of the output file for ',          'the maps. (QUORVN.OUT) ',/)",
           s.MAPFIL, "QUORVN.OUT");
  ask_name("(' Enter the name of the output file for ',            'the data in the maps. "
           "(DISPLAY.OUT) ',/)",
           s.DATFIL, "DISPLAY.OUT");
}

// A file that exists is opened as old; either way it starts empty.
bool open_output(io::Unit unit, std::string_view name) {
  // The new-file attempt comes first and is expected to fail when the name exists; the old-file
  // attempt then takes it. False means that both failed.
  for (const io::Status status : {io::Status::new_file, io::Status::old_file}) {
    if (io::open(err_exit, unit, name, status) == Outcome::ok) {
      io::rewind(unit);
      return true;
    }
  }
  return false;
}

// A unit left unopened and the name it was to have (blank for the run log).
struct Unopened {
  io::Unit unit;
  // A view, not a copy: the name it points to must live until output_files_failed has passed it
  // on.
  std::string_view name;
};

// The user was warned and chose to go on. A record for a unit that could
// not be opened ends the run with the error report naming its file, as a
// failed write does; nothing is lost without a word.
void output_files_failed(std::initializer_list<Unopened> unopened) {
  io::write(console, "(/5X,'ERROR OPENING OUTPUT FILES')");
  // Refusing waits until the user has answered the pause, so nothing is marked before the warning
  // has been seen.
  io::pause("ENTER A RETURN TO CONTINUE");
  for (const Unopened& u : unopened) io::context().units().refuse(u.unit, u.name);
}

void open_output_files(const PassSettings& s) {
  const std::string_view map_file = s.MAPFIL.view();
  // Fifteen characters are what ask_name reads. The copy is kept in a local variable because the
  // views taken from it below need it to stay alive.
  const FixedText<15> data_file = s.DATFIL.sub<15>(0);
  if (!open_output(PRINT_FILE, map_file)) {
    // When the print file fails, the other two are not tried at all. All three units are refused
    // together, so a later record for any of them ends the run with its file named.
    output_files_failed({{PRINT_FILE, map_file}, {RUN_LOG, ""}, {DATA_FILE, data_file.view()}});
    return;
  }
  // No exit is given, so a run log that cannot be opened ends the run here, unlike the two named
  // files.
  io::open(RUN_LOG, "", io::Status::scratch);
  if (!open_output(DATA_FILE, data_file.view())) output_files_failed({{DATA_FILE, data_file.view()}});
}

bool known_season(const FixedText<6>& season) {
  // These words must stay the same as those that ask_season assigns, or a valid answer would be
  // turned down.
  for (const char* word : {"ANNUAL", "WINTER", "SPRING", "SUMMER", "AUTUMN"})
    if (season == word) return true;
  return false;
}

void ask_season(FixedText<6>& SEASON) {
  FixedText<2> SEAS2;
  for (;;) {
    io::write(console, "(1X,/,' Enter the season: ')");
    io::write(console, "(5X,'AN - Annual')");
    io::write(console, "(5X,'WI - Winter')");
    io::write(console, "(5X,'SP - Spring')");
    io::write(console, "(5X,'SU - Summer')");
    io::write(console, "(5X,'AU - Autumn (AN) ')");
    if (io::read(err_exit, console, "(A2)", SEAS2) == Outcome::ok) break;
  }
  struct Choice {
    const char* lower;
    const char* upper;
    const char* word;
  };
  // Both letters must be in the same case: "an" and "AN" match, "An" does not.
  static constexpr Choice choices[] = {{"an", "AN", "ANNUAL"},
                                       {"wi", "WI", "WINTER"},
                                       {"sp", "SP", "SPRING"},
                                       {"su", "SU", "SUMMER"},
                                       {"au", "AU", "AUTUMN"}};
  // A blank means ANNUAL. An answer that matches nothing leaves SEASON as it was, so an earlier
  // choice stands; if there was none, known_season() in choose_data_set catches it.
  if (SEAS2.blank()) SEASON = "ANNUAL";
  for (const Choice& c : choices)
    if (SEAS2 == c.lower || SEAS2 == c.upper) SEASON = c.word;
}

void ask_variable(FixedText<1>& CLIVAR) {
  for (;;) {
    io::write(console,
              "(/,1X,'Enter the climate variable: ',                 /,5X,'T - Temperature',/,"
              "5X,'R - Precipitation (T) ')");
    if (io::read(err_exit, console, "(A1)", CLIVAR) != Outcome::ok) continue;
    // Stored in upper case because CLIVAR becomes part of the file names and is compared with "T"
    // and "R" later. Other letters go round the loop again.
    if (CLIVAR == "t" || CLIVAR == " ") CLIVAR = "T";
    if (CLIVAR == "r") CLIVAR = "R";
    if (CLIVAR == "T" || CLIVAR == "R") return;
  }
}

FixedText<1> ask_drive() {
  FixedText<1> DRIVE;
  for (;;) {
    io::write(console, "(' Enter the drive name  (C) ')");
    if (io::read(err_exit, console, "(A1)", DRIVE) == Outcome::ok) break;
  }
  // Only the blank is handled here. Another character is taken as typed, and a wrong one shows up
  // when the input files cannot be opened.
  if (DRIVE == " ") DRIVE = "C";
  return DRIVE;
}

// The four files of the data set on their units, in order; false at the
// first that cannot be opened, which is named on standard error: the
// console's own line does not say which file is missing, nor where it was
// looked for.
bool open_input_files(const FixedText<1>& DRIVE, const PassSettings& s) {
  // Eleven characters hold the whole name: drive, colon, variable, the first two letters of the
  // season and six for the ending. Drive C, variable T and season ANNUAL give "C:TANID.DAT".
  FixedText<11> FILID, FILMD, FILST, FILRE;
  io::write(io::internal(FILID), "(A1,1H:,A1,A2,'ID.DAT')", DRIVE, s.CLIVAR, s.SEASON);
  io::write(io::internal(FILMD), "(A1,1H:,A1,A2,'MD.DAT')", DRIVE, s.CLIVAR, s.SEASON);
  io::write(io::internal(FILST), "(A1,1H:,A1,A2,'ST.DAT')", DRIVE, s.CLIVAR, s.SEASON);
  io::write(io::internal(FILRE), "(A1,1H:,A1,A2,'RE.DAT')", DRIVE, s.CLIVAR, s.SEASON);
  const std::pair<io::Unit, const FixedText<11>*> files[] = {{ID_FILE, &FILID},
                                                             {CALIBRATION_FILE, &FILMD},
                                                             {STATISTICS_FILE, &FILST},
                                                             {RECON_DATA_FILE, &FILRE}};
  for (const auto& [unit, name] : files) {
    std::string message;
    // Files opened before a failure stay connected. That does no harm to the next attempt, since
    // opening a unit first closes what it had.
    if (io::open(err_exit, unit, name->view(), io::Status::old_file, message) != Outcome::ok) {
      io::context().console().write_error_note(message);
      return false;
    }
  }
  return true;
}

void choose_data_set(PassSettings& s) {
  // A failure repeats all three questions, not just the one that was answered wrongly.
  for (;;) {
    ask_season(s.SEASON);
    ask_variable(s.CLIVAR);
    const FixedText<1> DRIVE = ask_drive();
    // A season that no answer has named yet has no files: the user is
    // asked again, as for a missing file.
    if (!known_season(s.SEASON)) {
      io::context().console().write_error_note(
          "no season chosen yet: answer AN, WI, SP, SU or AU");
    } else if (open_input_files(DRIVE, s)) {
      break;
    }
    io::write_list(" Can not find that file, try another ");
  }
  // Set after the loop, so that it follows the variable of the data set that was really opened. By
  // then CLIVAR is either T or R.
  s.GRID = s.CLIVAR == "T" ? 77 : 96;
}

void choose_form(PassSettings& s) {
  constexpr Flag YES = Flag::yes;
  constexpr Flag NO = Flag::no;
  for (;;) {
    MESS2(s.CLIVAR);
    // DEFAULT is the one flag cleared here. NORM, NONDPT, PRCNT and DEPART are set but never reset
    // in this function, so it counts on the caller for their starting values.
    s.DEFAULT = NO;
    FixedText<1> ANS;
    io::read(console, "(A1)", ANS);
    const char a = ANS[0];
    // A blank depends on the variable: for T it is this metric default, for R it falls through to
    // the percent branch below.
    if (a == ' ' && s.CLIVAR == "T") {
      s.DEFAULT = YES;
      s.METRIC = YES;
      io::write(console, "(5X,'The default (Metric) was chosen.')");
    } else if (a == 'n' || a == 'N') {
      s.NORM = YES;
      io::write(console, "(5X,'Normalized values will be calculated.')");
    } else if (a == 'u' || a == 'U') {
      s.NONDPT = YES;
      s.METRIC = NO;
      io::write(console, "(5X,'Untransformed values in inches will be ',          'plotted.')");
    } else if (a == 'x' || a == 'X') {
      s.NONDPT = YES;
      s.METRIC = YES;
      io::write(console, "(5X,'Untransformed values in mm will be plotted.')");
    } else if ((a == ' ' && s.CLIVAR == "R") || a == 'p' || a == 'P') {
      s.PRCNT = YES;
      s.DEFAULT = YES;
      s.METRIC = YES;
      io::write(console, "(5X,'Percent of calibrated mean will be plotted.')");
    } else if (a == 'i' || a == 'I') {
      s.DEPART = YES;
      s.METRIC = NO;
      io::write(console,
                "(5X,'Departures from the mean will be ',                'plotted in inches.')");
    } else if (a == 'm' || a == 'M') {
      s.DEPART = YES;
      s.METRIC = YES;
      io::write(console,
                "(5X,'Departures from the mean will be ',                'plotted in mm.')");
    } else if (a == 'c' || a == 'C') {
      // The same two flags as a blank answer for temperature; only the message differs.
      s.DEFAULT = YES;
      s.METRIC = YES;
      io::write(console,
                "(5X,'Departures from the mean will be ',                'plotted in degrees "
                "C.')");
    } else if (a == 'f' || a == 'F') {
      s.DEPART = YES;
      s.METRIC = NO;
      io::write(console,
                "(5X,'Departures from the mean will be ',                'plotted in degrees "
                "F.')");
    } else {
      // An unknown letter shows the whole menu again. Nothing but DEFAULT has been changed by
      // then.
      continue;
    }
    return;
  }
}

// One of the files of this run's list; the unit keeps its file and is read
// again from its start.
void choose_listed_base(PassSettings& s) {
  BaseFileList& list = s.bases;
  for (std::int32_t i = 1; i <= list.NSAVFIL; ++i)
    io::write(console, "(' You have saved FILE ',A20)", list.SAVFIL[slot(i)]);
  for (;;) {
    io::write(console, "(' Enter the file name ')");
    if (io::read(err_exit, console, "(A15)", s.BASFIL) != Outcome::ok) continue;
    for (std::int32_t i = 1; i <= list.NSAVFIL; ++i) {
      const FileName20& entry = list.SAVFIL[slot(i)];
      // List entries have 20 characters and the answer 15, so the last five of the entry must be
      // blank. An 18-character entry is thus not taken for its first 15. The loop does not stop at
      // a match: of two equal entries the later one wins.
      if (entry.sub<15>(0) == s.BASFIL && entry.sub<5>(15).blank()) s.RBASUNIT = base_file_unit(i);
    }
    // A name that matches no entry keeps the file read before; when no
    // file was read yet there is nothing to keep, so the name is asked again.
    if (s.RBASUNIT >= base_file_unit(1)) break;
  }
  io::rewind(s.RBASUNIT);
}

void open_base_from_disk(PassSettings& s) {
  for (;;) {
    ask_name("(' Enter the local file name.  (QUOREF.DAT',        ') ')", s.BASFIL, "QUOREF.DAT");
    s.RBASUNIT = base_file_unit(1);
    // A file that cannot be opened brings the name prompt back, with the default offered again.
    if (io::open(err_exit, s.RBASUNIT, s.BASFIL.view(), io::Status::old_file) == Outcome::ok)
      break;
  }
  // The list starts over with this file as its sole entry. Entry i belongs to base_file_unit(i),
  // which choose_listed_base relies on, so a file on unit base_file_unit(1) has to be entry 1.
  s.bases.SAVFIL[0] = FileName20(s.BASFIL.view());
  s.bases.NSAVFIL = 1;
}

void ask_base_set(PassSettings& s) {
  io::write(console,
            "(/,1X,'If you have saved a file on an earlier run, '  ,'you can read that file for "
            "a ',/,                            ' BASE map.  Do you want to read a file? ')");
  if (yes(ask_letter("(' If you do not have such a file saved on disk,',    ' your answer must "
                     "be \"N\". (N) ')")))
    s.RBASMAP = Flag::yes;
  if (s.RBASMAP != Flag::yes) return;
  // The list is offered when new periods are chosen and a file has been saved. In other cases the
  // file has to be opened by name.
  if (s.RUNMODE == RunMode::new_periods && s.bases.NSAVFIL >= 1) {
    choose_listed_base(s);
  } else {
    open_base_from_disk(s);
  }
  if (yes(ask_letter("(' Do you want to map the Base data? (N) ')"))) s.MAPBASE = Flag::yes;
}

void ask_map_kind(PassSettings& s, DialogueMemory& memory) {
  const FixedText<1> ANS = ask_letter("(/,1X,'Do you want a difference map?  (Y) ')");
  // Cleared before any answer is stored, because the questions below only ever set a flag to yes;
  // without this, a yes from an earlier pass would persist. With new periods the statistics
  // question is not asked, so MAPSTATS stays no.
  for (Flag* f : {&s.DIFFLG, &s.RBASMAP, &s.MAPBASE, &s.MAPSTATS, &s.MAPTVAL, &s.MAPORIG})
    *f = Flag::no;
  if (ANS == " " || yes(ANS)) s.DIFFLG = Flag::yes;

  if (s.DIFFLG == Flag::yes) {
    ask_base_set(s);
    io::write(console, "(' Maps of the differences are always mapped.',/)");
    if (yes(ask_letter("(' Do you want to map the ',                          'original data of "
                       "the difference period? ',/,                   '  (N) ')")))
      s.MAPORIG = Flag::yes;
    for (;;) {
      io::write(console, "(' How many difference maps to be generated? (1) ')");
      if (io::read(err_exit, console, "(I3)", s.NMAPS) == Outcome::ok) break;
    }
    // A blank asks for one difference map. With a saved BASE file NMAPS stays 1; without one the
    // line below makes it 2.
    if (s.NMAPS == 0) s.NMAPS = 1;
    // Without a saved BASE file the first map of the pass is the BASE map.
    if (s.RBASMAP != Flag::yes) s.NMAPS += 1;
  } else {
    io::write(console, "(' How many maps to be generated? (2) ')");
    // Unlike the count of difference maps, this one is read without an exit, so an answer that is
    // not a number ends the run.
    io::read(console, "(I3)", s.NMAPS);
    if (s.NMAPS == 0) s.NMAPS = 2;
  }
  // The stored count already includes the BASE map, so a pass that reuses it must not add one
  // again.
  memory.NMAPSV = s.NMAPS;
}

void ask_statistics(PassSettings& s) {
  io::write(console, "(' The original calibration statistics are:')");
  io::write(console, "('    1. MEAN OF THE CLIMATIC DATA OVER THE ',                   "
                     "'CALIBRATION PERIOD ')");
  io::write(console, "('    2. STANDARD DEVIATION OF THE CLIMATIC DATA ',              "
                     "'OVER THE CALIBRATION PERIOD')");
  io::write(console, "('    3. STANDARD DEVIATION OF THE RESIDUALS')");
  io::write(console, "('    4. REDUCTION OF ERROR STATISTIC')");
  io::write(console, "('    5. CALIBRATED VARIANCE, AND')");
  io::write(console, "('    6. MEAN RESIDUALS',/)");
  // Other answers leave MAPSTATS as it came; it is not set to no here.
  if (yes(ask_letter("(' Do you want to map them? (N) ')"))) s.MAPSTATS = Flag::yes;
}

void run_dialogue(PassSettings& s, DialogueMemory& memory) {
  const bool new_input = s.RUNMODE == RunMode::read_back;
  const bool new_periods = s.RUNMODE == RunMode::new_periods;
  // First pass only. The names must be known before the output files are opened, and these files
  // then serve the later passes without being asked for again.
  if (!new_input && !new_periods) {
    MESS1();
    ask_output_names(s);
    open_output_files(s);
    ask_printer(s.IPRINT);
  }
  if (!new_periods) choose_data_set(s);
  // Has to follow the choice of data set, because the menu and the meaning of a blank answer
  // depend on CLIVAR.
  choose_form(s);
  if (new_input) {
    // This pass skips ask_map_kind, so the map count comes from memory and the flags set there
    // keep the values they arrived with.
    s.NMAPS = memory.NMAPSV;
  } else {
    ask_map_kind(s, memory);
  }
  if (!new_periods) ask_statistics(s);
  if (yes(ask_letter("(1X,'Do you want to map the t values? (N) ')"))) s.MAPTVAL = Flag::yes;
}

}  // namespace

void INPUT1(PassSettings& settings, DialogueMemory& memory) {
  in_routine("INPUT1", [&] { run_dialogue(settings, memory); });
}

}  // namespace quorvan
