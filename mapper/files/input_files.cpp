/*
 * Loads the input data of a pass from four units into run.data, echoing the headers and several
 * arrays to the run log. Control enters at read_input_files, which takes the ID header first
 * because its station count NOSTA sizes every later array read. The statistics header then gives
 * the year count NYRREC that drives the loop over the data file. Both headers are compared with
 * the requested settings, and a mismatch ends the job through refuse. The units are read
 * sequentially, so the order of the calls must follow the order of the records, with statistics
 * maps printed between the reads.
 */
#include "mapper/files/input_files.h"

#include <cstddef>
#include <cstdint>

#include "io/statements.h"
#include "mapper/files/run_log.h"
#include "mapper/maps/statistics_maps.h"
#include "mapper/unit_numbers.h"

namespace quorvan {

namespace {

// The log formats are kept as texts so that their echo shows what they are.
constexpr FixedText<11> MDFMT{"(1X,18F7.3)"};
// This text and the next are only printed here, as fields of the calibration log record. Each
// FixedText length equals its text, matching the A11 and A12 fields that print them.
constexpr FixedText<12> FMTMEAN{"(1X,10F10.4)"};
constexpr FixedText<12> FMTSDT{"(1X,10G11.4)"};
constexpr FixedText<11> STFMT{"(1X,16F8.3)"};

// Shared by the ID file and statistics file checks; the requested grid is passed first, the grid
// found in the file second.
constexpr const char* GRID_MESSAGE =
    "(1H ,5H*****,'ERROR--DESIRED GRID IS ',I4,' BUT GRID(','NOSTA) FROM TAPE IS ',I4)";

// Writes the message of a header that does not match the request, then
// makes the fatal stop.
template <class... Ts>
[[noreturn]] void refuse(const FixedText<10>& text, std::int32_t flag,
                         io::FormatFor<Ts...> message, const Ts&... values) {
  // The reason must reach the log before STOPJOB. Control does not come back, so code below a
  // check may rely on the check having passed.
  io::write(RUN_LOG, message, values...);
  STOPJOB(PGMNAM, text, flag, RUN_LOG);
}

// An input item for a vector that may be written, else an output item.
template <class Vector>
auto first_stations(Vector& v, std::int32_t NOSTA) {
  return io::elements(v, stations_in_use(NOSTA));
}

// The 80-character record format as the eight ten-character items it is
// read and echoed as.
io::InputItem rfmt_words(FixedText<80>& RFMT) {
  // Eight items of ten characters cover all 80 of RFMT, in step with the 8A10 of the formats that
  // use them.
  return io::InputItem{io::ItemKind::text, RFMT.data(), 10, 8};
}

void read_id_file(const PassSettings& s, InputData& d) {
  io::read(ID_FILE, "(A1,14X,2I5,10X,2I5,A,2A)", d.TCLIVAR, d.IDNA, d.IDNB, d.IDNC, d.NOSTA,
           d.IDTXT1, d.IDTXT2, d.IDTXT3);
  // A file marked "P" is taken as "R" before the comparison with CLIVAR below, so it satisfies a
  // request for "R"; the log also shows the replaced letter.
  if (d.TCLIVAR == "P") d.TCLIVAR = "R";
  d.RNOSTA = static_cast<float>(d.NOSTA);
  io::write(RUN_LOG, "(' INPUT FROM ID FILE ',I5,A1,2X,3I5,A,2A)", d.NOSTA, d.TCLIVAR, d.IDNA,
            d.IDNB, d.IDNC, d.IDTXT1, d.IDTXT2, d.IDTXT3);

  const FixedText<10> text{"PRINCY FIL"};
  if (s.GRID != d.NOSTA) refuse(text, 9, GRID_MESSAGE, s.GRID, d.NOSTA);
  if (d.TCLIVAR != s.CLIVAR)
    refuse(text, 9,
           "(1H ,5H*****,'ERROR--DESIRED CLIVAR IS ',A1,' BUT ','CLIVAR FORM TAPE IS ',A1)",
           s.CLIVAR, d.TCLIVAR);
  // Checked before any station array is read, since those arrays are filled up to NOSTA.
  if (d.NOSTA > NROWC)
    refuse(text, 9, "(1H ,5H*****,'ERROR--NOSTA= ',I4,' GREATER THEN NROWC= ',I4)", d.NOSTA, NROWC);
}

void read_statistics_header(const PassSettings& s, InputData& d) {
  // The three slashes after the season pass over two records, so STTXT2 comes from the fifth
  // record of the file.
  io::read(STATISTICS_FILE, "(8X,I4,1X,I4,1X,I5,6X,I3,5X,A9,/,2X,A6,///,A10)", d.FIRSTYR, d.LASTYR,
           d.NCHRON, d.STGRID, d.STTXT, d.TSEASON, d.STTXT2);
  // Both end years count: 1901 to 1950 gives 50 - 1 + 1 = 50 years.
  d.NYRREC = d.LASTYR - d.FIRSTYR + 1;
  io::write(RUN_LOG, "(' INPUT FROM RECON STATS FILE ',2X,A6,I5,2X,A9,I5,' CHRON ',3I5,A10)",
            d.TSEASON, d.STGRID, d.STTXT, d.NCHRON, d.FIRSTYR, d.LASTYR, d.NYRREC, d.STTXT2);

  const FixedText<10> text{"RECON STAT"};
  // RECON holds one row per year, so the count must fit MAXYRS before the data file is read.
  if (d.NYRREC > MAXYRS)
    refuse(text, 11,
           "(1H ,5H*****,'ERROR--DATA ARRAY TOO SMALL, NO. OF YEARS ','OF RECON= ',I4,' "
           "GREATER THAN ',I4)",
           d.NYRREC, MAXYRS);
  if (d.TSEASON != s.SEASON)
    refuse(text, 11,
           "(1H ,5H*****,'ERROR--DESIRED SEASON IS ',A10,' BUT ','SEASON FROM TAPE IS ',A6)",
           s.SEASON, d.TSEASON);
  if (s.GRID != d.STGRID) refuse(text, 11, GRID_MESSAGE, s.GRID, d.STGRID);
}

void read_calibration_file(InputData& d) {
  io::InputItem means = first_stations(d.XMEAN, d.NOSTA);
  io::InputItem sds = first_stations(d.XSD, d.NOSTA);
  // The slash inside the group takes effect after every 18th value. With 20 stations the read uses
  // two records; with exactly 18 it also moves past the record after the values, so the file needs
  // an extra record there before the deviations.
  io::read(CALIBRATION_FILE, "(1000(18F7.3,/))", means);
  io::read(CALIBRATION_FILE, "(1000(18F7.3,/))", sds);
  io::write(RUN_LOG, "(18X,'QUORVAN',1X,A6,I3,A1,1X,A9,I3,2I5,1X,A11,A12,A12)", d.SEASN6, d.NOSTA,
            d.TCLIVAR, d.STTXT, d.NCHRON, d.FIRSTYR, d.LASTYR, MDFMT, FMTMEAN, FMTSDT);
  io::write(RUN_LOG, MDFMT, first_stations(d.XMEAN, d.NOSTA));
  io::write(RUN_LOG, MDFMT, first_stations(d.XSD, d.NOSTA));
}

// Each call starts on a new record and takes ten values from each, so successive calls deliver the
// arrays in the order they lie in the file.
void read_statistics_array(StationVector& v, std::int32_t NOSTA) {
  io::InputItem values = first_stations(v, NOSTA);
  io::read(STATISTICS_FILE, "(10F8.3)", values);
}

// Turns a fraction into a percentage in place, 0.42 into 42, so it must run once per array read.
void scale_to_percent(StationVector& v, std::int32_t NOSTA) {
  for (std::size_t i = 0; i < stations_in_use(NOSTA); ++i) v[i] *= 100.0f;
}

// STERR is filled on every pass, while the three arrays after it are read only when MAPSTATS is
// yes. Those three share STATMAP, so each must be printed before the next read overwrites it.
void read_statistics_arrays(Run& run) {
  InputData& d = run.data;
  read_statistics_array(d.STERR, d.NOSTA);
  if (run.settings.MAPSTATS != Flag::yes) {
    io::write(RUN_LOG, "(' DUMMY FILE--NO RECONSTRUCTION STATISTICS SAVED')");
    io::write(RUN_LOG, "(' DUMMY FILE--NO MAPS OF RECONSTRUCTION STATISTICS')");
    return;
  }
  io::write(RUN_LOG, "(1X,A6,I3,A1,1X,A9,1X,'STATS',I3,2I5,A11)", d.SEASN6, d.NOSTA, d.TCLIVAR,
            d.STTXT, d.NCHRON, d.FIRSTYR, d.LASTYR, STFMT);
  io::write(RUN_LOG, STFMT, first_stations(d.STERR, d.NOSTA));
  build_reconstruction_statistics_words(d, run.titles);

  print_statistics_map(run, StatisticsMap::residual_sd, d.STERR);
  read_statistics_array(d.STATMAP, d.NOSTA);
  scale_to_percent(d.STATMAP, d.NOSTA);
  print_statistics_map(run, StatisticsMap::reduction_of_error, d.STATMAP);
  read_statistics_array(d.STATMAP, d.NOSTA);
  scale_to_percent(d.STATMAP, d.NOSTA);
  print_statistics_map(run, StatisticsMap::calibrated_variance, d.STATMAP);
  read_statistics_array(d.STATMAP, d.NOSTA);
  print_statistics_map(run, StatisticsMap::mean_residual, d.STATMAP);
}

void read_data_file(InputData& d) {
  io::InputItem rfmt = rfmt_words(d.RFMT);
  // RFMT, the fifth record, is itself a format: it describes the yearly groups read below and must
  // begin with an integer field for IYEAR.
  io::read(RECON_DATA_FILE, "(8X,I4,1X,I4,1X,I5,6X,I3,5X,A9,/2X,A6,//,10X,I4,/,8A10)", d.RENA,
           d.RENB, d.RENC, d.REND, d.RETXT1, d.RETXT2, d.RENE, rfmt);
  io::write(RUN_LOG, "(' INPUT FROM RECON DATA FILE ',A6,I5,2X,A9,I5,' CHRON',3I5,/,8A10)",
            d.RETXT2, d.REND, d.RETXT1, d.RENC, d.RENA, d.RENB, d.RENE, rfmt);
  // The year field is read and not looked at: group k fills row k.
  for (std::int32_t r = 1; r <= d.NYRREC; ++r) {
    // The values of one year lie MAXYRS elements apart, because years run fastest in RECON. Row 3
    // starts at at(3, 1), and its second station is MAXYRS elements further on.
    io::InputItem year_values = io::strided(d.RECON.at(r, 1), stations_in_use(d.NOSTA), MAXYRS);
    io::read(RECON_DATA_FILE, io::runtime(d.RFMT), d.IYEAR, year_values);
  }
}

}  // namespace

void read_input_files(Run& run) {
  const PassSettings& s = run.settings;
  InputData& d = run.data;

  // Set before the files are read because the log records written further down carry the season
  // from this field.
  d.SEASN6 = s.SEASON;
  io::write(RUN_LOG, "(' USER DESIRES TO MAP DATA FOR ',A10,I5,A1)", s.SEASON, s.GRID, s.CLIVAR);
  // This combination is refused from the settings alone, before any file is read.
  if (s.CLIVAR == "T" && s.PRCNT == Flag::yes)
    STOPJOB(PGMNAM, FixedText<10>("PRCNT OF T"), 8, RUN_LOG);

  read_id_file(s, d);
  read_statistics_header(s, d);
  // The station identifiers follow the header in the ID file, so this read continues where
  // read_id_file stopped.
  io::InputItem ids = io::elements(d.IDS, stations_in_use(d.NOSTA));
  io::read(ID_FILE, "(12A10)", ids);
  read_calibration_file(d);
  build_calibration_words(d, run.titles);

  if (s.MAPSTATS == Flag::yes) {
    print_statistics_map(run, StatisticsMap::calibration_mean, d.XMEAN);
    print_statistics_map(run, StatisticsMap::calibration_sd, d.XSD);
  } else {
    io::write(RUN_LOG, "(' NO MAPS OF MEAN AND S.D. OF CALIBRATION PERIOD',/)");
  }

  read_statistics_arrays(run);
  read_data_file(d);
}

}  // namespace quorvan
