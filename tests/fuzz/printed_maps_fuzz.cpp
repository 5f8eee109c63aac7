// A map layout file driving the printed station map and the paper contour
// map, three maps in a row, as the output sequence draws them: the layout is
// read at the first map (and again when its header asks for that), and each
// contour map works in the grid that its printed map has just left.
//
// Input: CONTROL FS TAPE71.DAT (FS the byte 1C). CONTROL: byte 1 the number
// of stations (0 to 96), byte 2 the format code; then for each map a base
// value, a step, the contour interval and the mid-point as stored 32-bit
// reals, and a byte whose bits mark stations significant.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "io/statements.h"
#include "mapper/print/paper_contour.h"
#include "mapper/print/printed_map.h"
#include "mapper/unit_numbers.h"
#include "tests/fuzz/fuzz_input.h"
#include "tests/fuzz/station_maps.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quorvan;
  const auto part = fuzz::split(data, size, 2);
  fuzz::Numbers control(part[0]);
  const fuzz::MapSequence sequence = fuzz::map_sequence(control);

  fuzz::InScratch here;
  fuzz::put_file("TAPE71.DAT", part[1]);
  // The blocks live for the whole run.
  auto printed = std::make_unique<PRINTMP>();
  fuzz::run([&] {
    io::open(MAP_LAYOUT, "TAPE71.DAT", io::Status::old_file);
    io::open(PRINT_FILE, "QUORVN.OUT", io::Status::new_file);
    const std::int32_t NOSTA = sequence.NOSTA;
    for (const fuzz::StationMap& m : sequence.maps) {
      (*printed)(NOSTA, fuzz::sample_station_ids(), m.values, m.title, m.marks, sequence.FMTCODE);
      if (NOSTA > 0) CONTUR2(printed->blocks(), NOSTA, 4, 50, 95, m.values, m.CINT, m.XMID);
    }
  });
  fuzz::check_records("QUORVN.OUT");
  return 0;
}
