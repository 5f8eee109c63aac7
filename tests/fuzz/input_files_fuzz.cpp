// The four input files of a data set read as a pass reads them, the record
// format of the reconstruction data taken from its own header, with the
// statistics maps printed when the pass asks for them, then the pass's title
// words and form.
//
// Input: CONTROL FS ID FS MD FS ST FS RE (FS the byte 1C): the station id,
// calibration, reconstruction-statistics and reconstruction-data files.
// CONTROL: bytes 1-3 the variable, season and form of the pass, byte 4 the
// statistics maps (odd: printed), byte 5 the printer.
#include <cstddef>
#include <cstdint>

#include "io/statements.h"
#include "mapper/files/input_files.h"
#include "mapper/maps/forms.h"
#include "mapper/run.h"
#include "mapper/unit_numbers.h"
#include "tests/fuzz/fuzz_input.h"
#include "tests/fuzz/pass_settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quorvan;
  const auto part = fuzz::split(data, size, 5);
  fuzz::Numbers control(part[0]);
  const auto run = fuzz::first_pass(control);
  run->settings.MAPSTATS = control.byte() % 2 == 0 ? Flag::no : Flag::yes;
  run->settings.IPRINT = control.pick({Printer::okidata, Printer::diconex, Printer::laserjet,
                                       Printer::wide_carriage, Printer::other});

  fuzz::InScratch here;
  fuzz::put_file("TAPE71.DAT", fuzz::sample_file("TAPE71.DAT"));
  const struct {
    io::Unit unit;
    const char* name;
  } files[] = {{ID_FILE, "ID.DAT"},
               {CALIBRATION_FILE, "MD.DAT"},
               {STATISTICS_FILE, "ST.DAT"},
               {RECON_DATA_FILE, "RE.DAT"}};
  for (std::size_t f = 0; f < 4; ++f) fuzz::put_file(files[f].name, part[f + 1]);
  fuzz::run([&] {
    io::open(MAP_LAYOUT, "TAPE71.DAT", io::Status::old_file);
    io::open(PRINT_FILE, "QUORVN.OUT", io::Status::new_file);
    io::open(RUN_LOG, "LOG", io::Status::new_file);
    for (const auto& f : files) io::open(f.unit, f.name, io::Status::old_file);
    set_pass_format_code(*run);
    run->pass.FORMOUT = 0.0f;
    read_input_files(*run);
    set_title_words(*run);
  });
  fuzz::check_records("QUORVN.OUT");
  fuzz::check_records("LOG");
  return 0;
}
