#include "mapper/dialogue/title_screen.h"

#include "io/statements.h"

namespace quorvan {

void MESS1() {
  using io::console;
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
  io::write(console, "(13X,A,/)", "The sample values are not a real reconstruction.");
  io::write(console,
            "(7X,'This program generates maps of ',                 "
            "'temperature and precipitation')");
  io::write(console, "(1X,A,A,A,A,/,A,A,A,A,/,A,A)", "reconstructions.  The maps can be the ",
            "average of a set of years or single years.", "The differences between one or more ",
            "sets and a BASE set can be calculated.",
            " All but the difference set can be saved to be",
            " used as a BASE set in a later run.", "Select the appropriate option or enter a ",
            "\"RETURN\" to select the default that is", " enclosed with", "in parentheses.");
}

void MESS2(const FixedText<1>& CLIVAR) {
  using io::console;
  if (CLIVAR == "T") {
    io::write(console, "(1X,'Enter the parameter to be mapped.')");
    io::write(console,
              "(5X,'F - Departures from the mean in',                 ' degrees F.')");
    io::write(console,
              "(5X,'C - Departures form the mean in',                 ' degrees C.')");
    io::write(console, "(5X,'N - Normalized values.')");
    io::write(console, "(5X,'U - Untransformed data in degrees F.')");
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

}  // namespace quorvan
