/*
 * Turns a failure status into a block of text on the console. status_message picks the lines for a
 * status, and report_status writes the first as a heading, the others one by one, and then holds
 * the screen until Enter. A status without lines passes silently.
 */
#include "display/status_messages.h"

#include <array>

namespace quorvan::display {
namespace {

using namespace std::string_view_literals;

// The sv suffix makes the array deduce string_view elements, and its length follows the number of
// lines.
constexpr std::array unforeseen{
    "Error in generating screen display."sv,
    "An error occured that the program is unprepared for."sv,
    "There will be no screen display."sv,
};
// setscreen gives this status when the adapter is neither EGA nor VGA or the mode cannot be set.
constexpr std::array no_graphics{
    "Error in setting video display mode."sv,
    "The graphics card in the computer is unable to"sv,
    "handle EGA graphics mode 640 by 350 with 16 colors."sv,
    "The screen displays will ONLY work with an EGA or"sv,
    "VGA graphics card.  The rest of the program will"sv,
    "work correctly."sv,
};
// drawmask gives this status when statmask.bmp is not found, cannot be opened or fails while being
// read.
constexpr std::array file{
    "Error in reading input file."sv,
    "The program is unable to read one of the needed"sv,
    "input files.  Please make sure you have all the "sv,
    "required data files."sv,
};
constexpr std::array memory{
    "Error in allocating memory."sv,
    "The program was unable to allocate enough memory"sv,
    "to operate.  Please make sure that there is more"sv,
    "than 475K of free memory."sv,
};
// drawmask gives this status for a pixel code it does not know.
constexpr std::array mask{
    "Error in displaying map mask."sv,
    "The program is unable to read in or display the"sv,
    "United States outline map.  No screen display will"sv,
    "be generated."sv,
};
// This stands for a station.lst that cannot be found or opened, not for a single station missing
// from it.
constexpr std::array no_locations{
    "Error: station locations not available."sv,
    "The program is unable to match site id numbers with"sv,
    "actual latitude/longitude pairs.  No screen display"sv,
    "will be generated."sv,
};

}  // namespace

// The spans point at constants with static storage, so they stay valid after the call.
std::span<const std::string_view> status_message(Status status) {
  switch (status) {
    case status_unforeseen: return unforeseen;
    case status_no_graphics: return no_graphics;
    case status_file: return file;
    case status_memory: return memory;
    case status_mask: return mask;
    case status_no_locations: return no_locations;
    default: return {};
  }
}

void report_status(Status status, StatusConsole& console) {
  const auto lines = status_message(status);
  // front() needs at least one line, so this test has to come first.
  if (lines.empty()) return;
  console.write_first_line(lines.front());
  for (const std::string_view line : lines.subspan(1)) console.write_line(line);
  console.write_gap();
  console.write_line("Press ENTER to continue. . .");
  console.wait_enter();
}

}  // namespace quorvan::display
