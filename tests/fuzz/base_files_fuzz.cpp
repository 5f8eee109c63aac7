// A saved BASE file read as the BASE set of a pass, with the file's own
// array formats, then written again as BASE records and read back: what was
// written must read back as the same years.
//
// Input: CONTROL FS FILE (FS the byte 1C). CONTROL: bytes 1-3 the variable,
// season and form of the pass, then the calibration mean and standard
// deviation of every station as two stored 32-bit reals.
#include <cstddef>
#include <cstdint>

#include "io/statements.h"
#include "mapper/files/base_files.h"
#include "mapper/maps/forms.h"
#include "mapper/run.h"
#include "mapper/unit_numbers.h"
#include "tests/fuzz/fuzz_input.h"
#include "tests/fuzz/pass_settings.h"

namespace quorvan {
namespace {

// The input data of the pass, as its four files would have left them.
void set_input_data(fuzz::Numbers& control, Run& run) {
  InputData& d = run.data;
  d.SEASN6 = run.settings.SEASON;
  d.TCLIVAR = run.settings.CLIVAR;
  d.NOSTA = run.settings.GRID;
  d.RNOSTA = static_cast<float>(d.NOSTA);
  d.STTXT = "SYNTHETIC";
  d.NCHRON = 65;
  d.FIRSTYR = 1602;
  d.LASTYR = 1961;
  d.NYRREC = 360;
  const float mean = control.real();
  const float sd = control.real();
  d.XMEAN.fill(mean);
  d.XSD.fill(sd);
}

}  // namespace
}  // namespace quorvan

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quorvan;
  const auto part = fuzz::split(data, size, 2);
  fuzz::Numbers control(part[0]);
  const auto run = fuzz::first_pass(control);
  set_input_data(control, *run);
  PassSettings& s = run->settings;
  s.DIFFLG = Flag::yes;
  s.RBASMAP = Flag::yes;
  s.RBASUNIT = base_file_unit(1);

  fuzz::InScratch here;
  fuzz::put_file("QUOREF.DAT", part[1]);
  BaseSet first;
  bool written = false;
  fuzz::run([&] {
    io::open(RUN_LOG, "LOG", io::Status::new_file);
    io::open(base_file_unit(1), "QUOREF.DAT", io::Status::old_file);
    set_pass_format_code(*run);
    set_title_words(*run);
    read_base_set(*run);
    first = run->base;
    const io::Unit again = base_file_unit(2);
    io::open(again, "AGAIN.DAT", io::Status::new_file);
    write_base_records(again, pass_base_header(run->data), run->titles.MAPTYPE, first.NBASYRS,
                       first.NBYRLST, first.BYRLIST, first.BASEV, first.BSD, first.BTVAL);
    io::close(again);
    written = true;
  });
  fuzz::check_records("LOG");
  if (!written) return 0;
  fuzz::check_records("AGAIN.DAT");

  // A value too wide for its field was written as asterisks, which cannot
  // be read: that read ends as any bad file does.
  run->base = BaseSet{};
  bool read_again = false;
  fuzz::run([&] {
    io::open(RUN_LOG, "LOG2", io::Status::new_file);
    io::open(base_file_unit(1), "AGAIN.DAT", io::Status::old_file);
    read_base_set(*run);
    read_again = true;
  });
  const BaseSet& second = run->base;
  if (read_again && (second.NBASYRS != first.NBASYRS || second.NBYRLST != first.NBYRLST ||
                     second.BYRLIST != first.BYRLIST))
    fuzz::fault("the BASE records written read back as other years");
  return 0;
}
