#include "mapper/maps/difference_maps.h"

#include <cmath>

#include "io/statements.h"
#include "mapper/files/base_files.h"
#include "mapper/files/run_log.h"
#include "mapper/maps/output_sequence.h"
#include "mapper/maps/variants.h"
#include "mapper/maps/year_lines.h"
#include "mapper/statistics/converted_map.h"
#include "mapper/statistics/statistics.h"
#include "mapper/unit_numbers.h"

namespace quorvan {

namespace {


float percent_significant(std::int32_t N_SIG, float RNOSTA) {
  return static_cast<float>(static_cast<long double>(N_SIG) / RNOSTA * 100.0L);
}

// Marks the stations whose |t| reaches the critical value of NDF; with
// `flags`, a station whose two-sample test had no t value is never marked.
void mark_significant(Run& run, const StationVector& t, bool flags) {
  MapValues& m = run.map;
  m.TCRIT = SIGT95(m.NDF);
  for (std::size_t i = 0; i < stations_in_use(run.data.NOSTA); ++i) {
    m.MARKS[i] = no_mark();
    if (flags && m.IFLAG[i] < 0) continue;
    if (std::fabs(t[i]) >= m.TCRIT) {
      m.MARKS[i] = significant_mark();
      ++m.N_SIG;
    }
  }
}

// A single year has no spread and no t test of its own; its BASE records
// carry zeros rather than whatever the previous map left.
void clear_single_year_statistics(MapValues& m) {
  if (m.AVGFLG != Flag::no) return;
  m.SDV.fill(0.0F);
  m.TVAL.fill(0.0F);
}

void base_map(Run& run) {
  MapValues& m = run.map;
  BaseSet& b = run.base;
  const PassSettings& s = run.settings;
  clear_single_year_statistics(m);
  b.BASEV = m.AVGV;
  b.BTVAL = m.TVAL;
  b.BSD = m.SDV;
  m.CONV = m.AVGV;
  b.NBASYRS = m.NYEARS;
  b.NBYRLST = m.NYRLIST;
  b.BYRLIST = m.YRLIST;
  b.made_by_map = run.pass.MAPNO;
  run.titles.MAPTYPE = MapType::base;
  write_base_records(s.BASUNIT, pass_base_header(run.data), run.titles.MAPTYPE, b.NBASYRS,
                     b.NBYRLST, b.BYRLIST, b.BASEV, b.BSD, b.BTVAL);

  // The normal form draws the means as they are. Percents of the mean
  // below zero stand for none and are drawn as 0.
  const bool norm_only = s.NORM == Flag::yes && s.DEFAULT != Flag::yes;
  if (!norm_only && !convert_map(run, b.BASEV, run.pass.FORMOUT == -1.0F)) return;
  run.titles.tw(1) = " BASE MAP ";
  m.N_SIG = 0;
  m.NDF = m.NYEARS - 1;
  if (m.NDF <= 0) {
    io::write(RUN_LOG,
              "(' BASE MAP ',' NDF= ',I4,' NBASYRS= ',I4,' T WILL ','NOT BE MAPPED ',5H*****)",
              m.NDF, b.NBASYRS);
  } else {
    mark_significant(run, b.BTVAL, false);
  }
  m.PCTSIG = percent_significant(m.N_SIG, run.data.RNOSTA);
  draw_map(run, base_map_variant(run));
}

// The map's own data, with its own one-sample test. False when its
// conversion fails, which ends the map number.
bool original_data_map(Run& run) {
  MapValues& m = run.map;
  TitleForm& t = run.titles;
  t.MAPTYPE = MapType::original_data;
  t.tw(1) = "SUBTR DATA";
  if (run.settings.NORM == Flag::yes) {
    m.CONV = m.AVGV;
  } else if (!convert_map(run, m.AVGV, zeroes_negatives(run))) {
    return false;
  }
  draw_map(run, original_data_variant(run));
  // The difference map is titled with the form's words, and word 12 blank.
  t.tw(5) = t.TWSAV5;
  t.tw(6) = t.TWSAV6;
  t.tw(8) = TitleWord();
  return true;
}

void log_difference_records(const Run& run) {
  const MapValues& m = run.map;
  const BaseSet& b = run.base;
  const std::size_t n = stations_in_use(run.data.NOSTA);
  write_base_header(RUN_LOG, pass_base_header(run.data), MapType::difference, m.NYEARS);
  const auto own = year_entries(m.YRLIST, m.NYRLIST);
  const auto base = year_entries(b.BYRLIST, b.NBYRLST);
  io::write(RUN_LOG, "(1X,I4,' YEARS ',I5,22I5/(7X,24I5))", m.NYEARS, m.NYRLIST,
            io::elements(own, own.size()));
  io::write(RUN_LOG, "(1X,'MINUS BASE MAP OF ',I4,' YEARS',I5,19I5/(4X,25I5))", b.NBASYRS,
            b.NBYRLST, io::elements(base, base.size()));
  io::write(RUN_LOG, BASE_MEAN_FORMAT, io::elements(m.DIFV, n));
  io::write(RUN_LOG, BASE_SPREAD_FORMAT, io::elements(m.TVAL, n));
}

// True when the form maps follow.
bool later_map(Run& run) {
  MapValues& m = run.map;
  BaseSet& b = run.base;
  TitleForm& t = run.titles;
  const PassSettings& s = run.settings;
  const InputData& d = run.data;
  clear_single_year_statistics(m);
  if (s.BASUNIT >= base_file_unit(1)) t.MAPTYPE = MapType::base;
  // The map's own set, still with its one-sample t values.
  write_base_records(s.BASUNIT, pass_base_header(d), t.MAPTYPE, m.NYEARS, m.NYRLIST, m.YRLIST,
                     m.AVGV, m.SDV, m.TVAL);
  if (s.MAPORIG == Flag::yes && !original_data_map(run)) return false;

  t.MAPTYPE = MapType::difference;
  for (std::size_t i = 0; i < stations_in_use(d.NOSTA); ++i) {
    m.DIFV[i] = static_cast<float>(static_cast<long double>(m.AVGV[i]) - b.BASEV[i]);
  }
  COMPT(m.AVGV, b.BASEV, m.SDV, b.BSD, d.STERR, d.STERR, d.NOSTA, m.NYEARS, b.NBASYRS, m.TVAL,
        m.IFLAG);
  log_difference_records(run);
  if (s.DEFAULT == Flag::yes && !convert_map(run, m.DIFV, zeroes_negatives(run))) return false;

  m.NDF = m.NYEARS + b.NBASYRS - 2;
  m.N_SIG = 0;
  if (m.NDF <= 0) {
    io::write(RUN_LOG,
              "(' MAP NO. ',I4,' NDF= ',I4,' NYEARS= ',I4,' NBASYRS= ',I4,"
              "' T VALUES WILL NOT BE MAPPED',6H *****)",
              run.pass.MAPNO, m.NDF, m.NYEARS, b.NBASYRS);
    m.MARKS.fill(no_mark());
  } else {
    mark_significant(run, m.TVAL, true);
  }
  m.PCTSIG = percent_significant(m.N_SIG, d.RNOSTA);
  t.tw(1) = "DIFFERENCD";
  if (s.DEFAULT != Flag::yes) return true;
  draw_map(run, difference_variant(run));
  t.tw(8) = TitleWord();
  return true;
}

// A pass without a saved file whose first map was skipped has no BASE set
// of its own; what the BASE set holds then is another pass's, or nothing.
bool pass_has_base(const Run& run) {
  if (run.settings.RBASMAP == Flag::yes) return true;
  const std::int32_t by = run.base.made_by_map;
  return by >= run.pass.FIRSTMAP && by < run.pass.MAPNO;
}

}  // namespace

bool difference_map(Run& run) {
  const bool first = run.pass.MAPNO <= run.pass.FIRSTMAP && run.settings.RBASMAP != Flag::yes;
  if (!first && pass_has_base(run)) return later_map(run);
  if (!first) {
    io::write(RUN_LOG,
              "(1H ,5H*****,'NO BASE MAP IN THIS PASS YET, MAP NUMBER - ',I4,"
              "' BECOMES THE BASE MAP')",
              run.pass.MAPNO);
  }
  base_map(run);
  return false;
}

}  // namespace quorvan
