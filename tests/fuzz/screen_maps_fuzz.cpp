// The station location list and the outline mask driving both screen maps
// of two maps in a row, through the bridge as the output sequence calls
// it, on the in-memory raster. After every screen map the text screen is
// back, the contour work files are gone and every pixel has a colour of the
// palette.
//
// Input: CONTROL FS station.lst FS statmask.bmp (FS the byte 1C). CONTROL:
// byte 1 the number of stations (0 to 96), byte 2 the format code, then the
// maps as for the printed maps.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "display/display.h"
#include "platform/raster_screen.h"
#include "tests/fuzz/fuzz_input.h"
#include "tests/fuzz/station_maps.h"
#include "tests/support/off_screen.h"

namespace quorvan {
namespace {

void check_screen(const testing::OffScreen& screen) {
  if (screen.config().mode != platform::text_mode) fuzz::fault("the text screen is not back");
  if (fuzz::file_exists("contour.pt1") || fuzz::file_exists("contour.pt2"))
    fuzz::fault("a contour work file is left");
  for (const std::uint8_t colour : screen.raster().pixels())
    if (colour > 15) fuzz::fault("a pixel of colour " + std::to_string(colour));
}

}  // namespace
}  // namespace quorvan

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quorvan;
  const auto part = fuzz::split(data, size, 3);
  fuzz::Numbers control(part[0]);
  const fuzz::MapSequence sequence = fuzz::map_sequence(control);

  fuzz::InScratch here;
  fuzz::put_file("station.lst", part[1]);
  fuzz::put_file("statmask.bmp", part[2]);
  testing::OffScreen screen;
  testing::QuietConsole console;
  // The display state lives for the whole run.
  auto shown = std::make_unique<display::Display>(screen, console);
  fuzz::run([&] {
    // Two maps, so that an input stays quick: the second finds the station
    // table that the first left.
    for (const fuzz::StationMap& m : std::span(sequence.maps).first(2)) {
      shown->PREPLOT(sequence.NOSTA, fuzz::sample_station_ids(), m.values, m.title, m.marks,
                     sequence.FMTCODE);
      check_screen(screen);
      shown->PRECONT(sequence.NOSTA, 4, m.values, m.title, m.CINT, m.XMID, sequence.FMTCODE);
      check_screen(screen);
    }
  });
  return 0;
}
