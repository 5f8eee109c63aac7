/*
 * Writes fixed text to the console and reads nothing back. MESS1 prints the introduction to the
 * program, and MESS2 prints the value forms that fit one climate variable. Both hand a file-local
 * writer to in_routine together with their own name, MESS2 through a lambda because its writer
 * takes an argument. No state is kept between the calls.
 */
#include "mapper/dialogue/title_screen.h"

#include "io/routine_scope.h"
#include "io/statements.h"

namespace quorvan {

namespace {

using io::console;

void write_title_screen() {
  io::write(console, "(32X,A)", "PROGRAM QUORVAN");
  io::write(console, "(32X,A)", " 4/ 4/90 Version");
  io::write(console, "(23X,A)", "Written by the QUORVAN developers");
  io::write(console, "(6X,A,A)", "Re-created for Linux as a console program ",
            "by the QUORVAN developers");
  io::write(console, "(13X,A,A)", "The QUORVAN project: ", "free software for climate maps");
  io::write(console, "(20X,A)", "Screen graphics by the QUORVAN developers");
  io::write(console, "(24X,A)", "The QUORVAN project");
  io::write(console, "(39X,A)", "*");
  io::write(console, "(32X,A)", "AVAILABLE FROM:");
  io::write(console, "(3X,A,17X,A)", "The QUORVAN source tree", "Questions and notes:");
  io::write(console, "(4X,A,15X,A)", "with its sample data in data/", "see README.md");
  io::write(console, "(10X,A,22X,A)", "Sample values: synthetic", "and data/README.md");
  io::write(console, "(8X,A)", "Station positions: published US station coordinates");
  io::write(console, "(9X,A)", "US outline: Census Bureau cartographic boundary files");
  // The trailing slash ends this record and leaves an empty one before the description of the
  // program.
  io::write(console, "(13X,A,/)", "The sample values are not a real reconstruction.");
  io::write(console,
            "(7X,'This program generates maps of ',                 "
            "'temperature and precipitation')");
  // Ten texts fill three records, split four, four and two by the slashes. The 1X covers the first
  // record only, so the fifth and ninth texts begin with a blank of their own to keep the left
  // margin. A text added or removed here shifts the ones after it across the records unless the
  // format changes too.
  io::write(console, "(1X,A,A,A,A,/,A,A,A,A,/,A,A)", "reconstructions.  The maps can be the ",
            "average of a set of years or single years.", "The differences between one or more ",
            "sets and a BASE set can be calculated.",
            " All but the difference set can be saved to be",
            " used as a BASE set in a later run.", "Select the appropriate option or enter a ",
            "\"RETURN\" to select the default that is", " enclosed with", "in parentheses.");
}

// N, U and X are offered for both variables, but U and X change their unit: U is degrees F under
// "T" and inches under "R".
void write_form_menu(const FixedText<1>& CLIVAR) {
  if (CLIVAR == "T") {
    io::write(console, "(1X,'Enter the parameter to be mapped.')");
    io::write(console,
              "(5X,'F - Departures from the mean in',                 ' degrees F.')");
    io::write(console,
              "(5X,'C - Departures form the mean in',                 ' degrees C.')");
    io::write(console, "(5X,'N - Normalized values.')");
    io::write(console, "(5X,'U - Untransformed data in degrees F.')");
    // The closing (C) is the default announced for the whole menu, not a label of this entry: it
    // points to the departures in degrees C above, while this line describes X.
    io::write(console, "(5X,'X - Untransformed data in degrees C. (C) ')");
  } else if (CLIVAR == "R") {
    io::write(console, "(//,2X,'Enter the parameter to be mapped. ')");
    io::write(console,
              "(5X,'I - Departure from the mean in ',                 ' inches.')");
    io::write(console,
              "(5X,'M - Departure from the mean in',                  ' mm.')");
    io::write(console, "(5X,'N - Normalized values.')");
    io::write(console, "(5X,'U - Untransformed values in inches.')");
    io::write(console, "(5X,'X - Untransformed values in mm.')");
    io::write(console, "(5X,'P - Percent of calibration mean. (P) ')");
  }
}

}  // namespace

void MESS1() { in_routine("MESS1", write_title_screen); }

void MESS2(const FixedText<1>& CLIVAR) {
  in_routine("MESS2", [&] { write_form_menu(CLIVAR); });
}

}  // namespace quorvan
