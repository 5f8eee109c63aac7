#include "mapper/files/base_files.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <span>
#include <string>

#include "io/run_errors.h"
#include "io/statements.h"
#include "mapper/files/run_log.h"
#include "mapper/statistics/conversion.h"
#include "mapper/statistics/statistics.h"
#include "mapper/unit_numbers.h"

namespace quorvan {

namespace {

// List entries on the first years record; each further one holds 25.
constexpr std::int32_t FIRST_ENTRIES = 21;


std::size_t count(std::int32_t n) { return static_cast<std::size_t>(std::max(n, 0)); }

// The header as a saved file carries it.
struct FileHeader {
  FixedText<6> BSEASON;
  std::int32_t BGRID = 0;
  FixedText<1> BCLIVAR;
  FixedText<4> BSTC;
  std::int32_t BNCHRON = 0;
  FixedText<4> BTYPE;
  std::int32_t BFIRST = 0, BLAST = 0, BNYREC = 0;
  FixedText<12> BFMT1, BFMT2;
};

[[noreturn]] void stop_base_map() {
  STOPJOB(PGMNAM, FixedText<10>("BASE MAP"), 13, RUN_LOG);
}

void check_header(const PassSettings& s, const FileHeader& h) {
  if (!(s.SEASON == h.BSEASON)) {
    io::write(RUN_LOG,
              "(1H ,5H*****,'ERROR--DESIRED SEASON IS ',A10,' BUT ','SEASON FROM TAPE IS ',A6)",
              s.SEASON, h.BSEASON);
    stop_base_map();
  }
  if (s.GRID != h.BGRID) {
    io::write(RUN_LOG,
              "(1H ,5H*****,'ERROR--DESIRED GRID IS ',I4,' BUT GRID(','NOSTA) FROM TAPE IS ',I4)",
              s.GRID, h.BGRID);
    stop_base_map();
  }
  if (!(s.CLIVAR == h.BCLIVAR)) {
    io::write(RUN_LOG,
              "(1H ,5H*****,'ERROR--DESIRED CLIVAR IS ',A1,' BUT ','CLIVAR FORM TAPE IS ',A1)",
              s.CLIVAR, h.BCLIVAR);
    stop_base_map();
  }
}

[[noreturn]] void stop_no_years(const PassSettings& s) {
  io::write(RUN_LOG, "(1H ,5H*****,'ERROR--RBASMAP= ',A3,' BUT TAPE13 HAS ','NO DATA')",
            flag_text(s.RBASMAP));
  STOPJOB(PGMNAM, FixedText<10>("EOF TAPE13"), 13, RUN_LOG);
}

// The years records, taking exactly the records the writer wrote. The
// list's length is known only once the first record is in, so that record
// is read whole and its fields taken from the copy, under the writer's
// layout; its fields end by column 130.
void read_years(io::Unit unit, const PassSettings& s, BaseSet& b) {
  FixedText<130> first;
  if (io::read(io::end_exit, unit, "(A130)", first) == io::Outcome::end) stop_no_years(s);
  io::read(io::internal(first), "(1X,I4,15X,I5)", b.NBASYRS, b.NBYRLST);
  if (b.NBYRLST < 0 || b.NBYRLST > MAXYRLIST) {
    io::write(RUN_LOG,
              "(1H ,5H*****,'ERROR--BASE MAP YEAR LIST HAS ',I5,' ENTRIES BUT ROOM FOR ',I3)",
              b.NBYRLST, MAXYRLIST);
    stop_base_map();
  }
  const std::size_t n = count(b.NBYRLST);
  const std::size_t on_first = std::min(n, count(FIRST_ENTRIES));
  io::InputItem entries = io::elements(b.BYRLIST, on_first);
  io::read(io::internal(first), "(1X,I4,15X,I5,21I5)", b.NBASYRS, b.NBYRLST, entries);
  // After a 21st entry the writer's slash still started a record of its
  // own: reading no items passes over it.
  if (n >= count(FIRST_ENTRIES)) {
    io::InputItem rest =
        io::elements(std::span<std::int32_t>(b.BYRLIST).subspan(on_first), n - on_first);
    if (io::read(io::end_exit, unit, "(5X,25I5)", rest) == io::Outcome::end) stop_no_years(s);
  }
}

// Degrees of freedom, marks and the share of marked stations.
void mark_significant(const InputData& d, const BaseSet& b, MapValues& m) {
  m.NDF = b.NBASYRS - 1;
  m.N_SIG = 0;
  m.MARKS.fill(no_mark());
  if (m.NDF <= 0) {
    io::write(RUN_LOG,
              "(' BASE MAP ',' NDF= ',I4,' NBASYRS= ',I4,' T WILL ','NOT BE MAPPED ',5H*****)",
              m.NDF, b.NBASYRS);
  } else {
    m.TCRIT = SIGT95(m.NDF);
    for (std::size_t i = 0; i < stations_in_use(d.NOSTA); ++i) {
      m.CONV[i] = b.BASEV[i];
      if (std::fabs(b.BTVAL[i]) >= m.TCRIT) {
        m.MARKS[i] = significant_mark();
        ++m.N_SIG;
      }
    }
  }
  m.PCTSIG = static_cast<float>(static_cast<long double>(m.N_SIG) / d.RNOSTA * 100.0L);
}

// The stored means in the form of the pass. False when they
// cannot be drawn.
bool convert_for_display(Run& run) {
  const PassSettings& s = run.settings;
  const InputData& d = run.data;
  if (s.NORM == Flag::yes && s.DEFAULT != Flag::yes) return true;
  std::int32_t IERROR = 0;
  CONVERT(run.base.BASEV, NROWC, d.NOSTA, d.XMEAN, d.XSD, d.TCLIVAR[0], s.METRIC,
          run.pass.FORMOUT, run.map.CONV, IERROR);
  if (IERROR == 0) return true;
  if (IERROR < 0 && run.pass.FORMOUT < 0.0f && d.TCLIVAR == "R") {
    for (std::size_t i = 0; i < stations_in_use(d.NOSTA); ++i)
      run.map.CONV[i] = std::max(run.map.CONV[i], 0.0f);
    return true;
  }
  io::write(RUN_LOG,
            "(1H ,5H*****,'ERROR FROM SUBROUTINE CONVERT  IERROR= ',I2,"
            "' BASEMAP READ IN WILL NOT BE MAPPED')",
            IERROR);
  return false;
}

}  // namespace

void read_base_set(Run& run) {
  const PassSettings& s = run.settings;
  const InputData& d = run.data;
  BaseSet& b = run.base;
  MapValues& m = run.map;
  b.display_failed = false;

  // A pass whose dialogue never named a BASE file has no unit to read.
  const io::Unit unit = s.RBASUNIT;
  if (unit < base_file_unit(1)) throw IoError(ErrorNumber::unit_not_connected);

  FileHeader h;
  io::read(unit, "(1X,A6,I3,A1,1X,A9,I3,6X,1X,A4,4I5,A12,A12)", h.BSEASON, h.BGRID, h.BCLIVAR,
           h.BSTC, h.BNCHRON, h.BTYPE, b.NBASYRS, h.BFIRST, h.BLAST, h.BNYREC, h.BFMT1,
           h.BFMT2);
  check_header(s, h);
  read_years(unit, s, b);
  io::write(RUN_LOG,
            "(' BASE MAP READ IN ',5X,A6,I3,A1,1X,A9,I3,' CHRON',1X,A4,4I5,2X,A12,A12)",
            h.BSEASON, h.BGRID, h.BCLIVAR, h.BSTC, h.BNCHRON, h.BTYPE, b.NBASYRS, h.BFIRST,
            h.BLAST, h.BNYREC, h.BFMT1, h.BFMT2);

  const std::size_t n = stations_in_use(d.NOSTA);
  io::InputItem means = io::elements(b.BASEV, n), sds = io::elements(b.BSD, n),
                tvals = io::elements(b.BTVAL, n);
  io::read(unit, io::runtime(h.BFMT1), means);
  io::read(unit, io::runtime(h.BFMT2), sds);
  io::read(unit, io::runtime(h.BFMT2), tvals);

  run.titles.MAPTYPE = MapType::base;
  BaseHeader echo = pass_base_header(d);
  // The label's last four characters, right-justified as A9 writes them.
  echo.label = FixedText<9>(std::string(5, ' ') + h.BSTC.str());
  echo.NCHRON = h.BNCHRON;
  echo.FIRSTYR = h.BFIRST;
  echo.LASTYR = h.BLAST;
  echo.NYRREC = h.BNYREC;
  write_base_records(RUN_LOG, echo, run.titles.MAPTYPE, b.NBASYRS, b.NBYRLST, b.BYRLIST,
                     b.BASEV, b.BSD, b.BTVAL);

  mark_significant(d, b, m);
  if (!convert_for_display(run)) {
    // Still the BASE of every difference; only its own display is dropped.
    b.display_failed = true;
    return;
  }
  run.titles.tw(1) = " BASE MAP ";
}

BaseHeader pass_base_header(const InputData& data) {
  return BaseHeader{data.SEASN6, data.NOSTA,   data.TCLIVAR, data.STTXT,
                    data.NCHRON, data.FIRSTYR, data.LASTYR,  data.NYRREC};
}

void write_base_header(io::Unit unit, const BaseHeader& h, MapType MAPTYPE,
                       std::int32_t NYEARS) {
  io::write(unit, "(1X,A6,I3,A1,1X,A9,I3,' CHRON',1X,A4,4I5,A12,A12)", h.season, h.NOSTA,
            h.variable, h.label, h.NCHRON, map_type_text(MAPTYPE), NYEARS, h.FIRSTYR, h.LASTYR,
            h.NYRREC, BASE_MEAN_FORMAT, BASE_SPREAD_FORMAT);
}

void write_base_records(io::Unit unit, const BaseHeader& header, MapType MAPTYPE,
                        std::int32_t NYEARS, std::int32_t NYRLIST, const YearList& YRLIST,
                        const StationVector& means, const StationVector& sds,
                        const StationVector& tvals) {
  write_base_header(unit, header, MAPTYPE, NYEARS);
  io::write(unit, "(1X,I4,' YEARS MAPPED: ',I5,21I5/(5X,25I5))", NYEARS, NYRLIST,
            io::elements(YRLIST, std::min(count(NYRLIST), YRLIST.size())));
  const std::size_t n = stations_in_use(header.NOSTA);
  io::write(unit, BASE_MEAN_FORMAT, io::elements(means, n));
  io::write(unit, BASE_SPREAD_FORMAT, io::elements(sds, n));
  io::write(unit, BASE_SPREAD_FORMAT, io::elements(tvals, n));
}

}  // namespace quorvan
