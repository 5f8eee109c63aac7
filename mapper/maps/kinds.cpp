/*
 * Takes one map from its elements to its drawings. make_map first shows a stored BASE where one is
 * due, then refuses unusable elements, builds the year list and picks the single-year or the
 * averaged branch. Either branch fills the shared map values and draws them, hands them to
 * difference_map, or gives up. The boolean that comes back decides whether draw_form_maps follows,
 * so false means both a skipped map and one that became the BASE set.
 */
#include "mapper/maps/kinds.h"

#include <cmath>

#include "io/statements.h"
#include "mapper/files/base_files.h"
#include "mapper/files/run_log.h"
#include "mapper/maps/difference_maps.h"
#include "mapper/maps/forms.h"
#include "mapper/maps/output_sequence.h"
#include "mapper/maps/variants.h"
#include "mapper/maps/year_lines.h"
#include "mapper/one_based.h"
#include "mapper/statistics/converted_map.h"
#include "mapper/statistics/statistics.h"
#include "mapper/unit_numbers.h"

namespace quorvan {

namespace {

bool shows_stored_base(const Run& run) {
  const PassSettings& s = run.settings;
  return run.pass.MAPNO <= run.pass.FIRSTMAP && s.DIFFLG == Flag::yes && s.RBASMAP == Flag::yes &&
         s.MAPBASE == Flag::yes && !run.base.display_failed;
}

// In the normal form the BASE means are drawn unconverted; otherwise CONV is drawn as it stands.
// The words are restored afterwards because a t-value map overwrites them and the pass's first map
// is still to come.
void display_stored_base(Run& run) {
  if (run.settings.NORM == Flag::yes) run.map.CONV = run.base.BASEV;
  draw_map(run, stored_base_variant(run));
  restore_pass_words(run);
}

// A hand-edited selected-years file can give element lists that no map can
// be made of; they are refused like the other maps that cannot be made.
bool usable_elements(const Run& run) {
  const MapElements& e = run.elements;
  // This test has to precede the loop, which uses NSUB as its bound for YRLEN.
  if (e.NSUB < 1 || e.NSUB > MAXELEM) {
    io::write(RUN_LOG,
              "(1H ,5H*****,'ERROR--',I4,' ELEMENTS NOT BETWEEN 1 AND ',I2,"
              "'  MAP NUMBER - ',I4,' WILL BE SKIPPED.  ')",
              e.NSUB, MAXELEM, run.pass.MAPNO);
    return false;
  }
  for (std::int32_t i = 1; i <= e.NSUB; ++i) {
    const std::int32_t years = e.YRLEN[slot(i)];
    // A length of 0 passes; in a lone element make_map treats it as a single year.
    if (years < 0) {
      io::write(RUN_LOG,
                "(1H ,5H*****,'ERROR--ELEMENT',I3,' HAS',I4,' YEARS',"
                "'  MAP NUMBER - ',I4,' WILL BE SKIPPED.  ')",
                i, years, run.pass.MAPNO);
      return false;
    }
  }
  return true;
}

// The caller sets NDF above 0 and N_SIG to 0 first, since the count is only added to here. A
// negative IFLAG leaves the station unmarked whatever its t value. With 13 marked stations and
// RNOSTA of 65, PCTSIG becomes 20.0.
void mark_significant(MapValues& m, std::int32_t NOSTA, float RNOSTA) {
  m.TCRIT = SIGT95(m.NDF);
  for (std::int32_t i = 1; i <= NOSTA; ++i) {
    m.MARKS[slot(i)] = no_mark();
    if (m.IFLAG[slot(i)] >= 0 && std::fabs(m.TVAL[slot(i)]) >= m.TCRIT) {
      m.MARKS[slot(i)] = significant_mark();
      ++m.N_SIG;
    }
  }
  m.PCTSIG = static_cast<float>(static_cast<long double>(m.N_SIG) / RNOSTA * 100.0L);
}

// True when the form maps follow.
bool single_year_map(Run& run) {
  MapValues& m = run.map;
  const InputData& d = run.data;
  const std::int32_t year = run.elements.YRSTART[0];
  io::write(io::internal(run.titles.tw(8)), "(2X,I4,4X)", year);
  // The range is checked before the year is turned into a row of RECON, so no row outside the
  // record is read.
  if (year > d.LASTYR || year < d.FIRSTYR) {
    io::write(RUN_LOG,
              "(1H ,5H*****,'ERROR--',I4,' NOT BETWEEN ',I4,' AND ',I4,'  MAP NUMBER - ',I4,"
              "' WILL BE SKIPPED.  ')",
              year, d.FIRSTYR, d.LASTYR, run.pass.MAPNO);
    return false;
  }
  // With YROFF of 1600, the year 1650 reads row 50.
  m.IYIDX = year - run.pass.YROFF;
  m.NYEARS = 1;
  // One year leaves no degrees of freedom, and an NDF of 0 also keeps draw_map from adding a
  // t-value map.
  m.NDF = 0;
  m.N_SIG = 0;
  m.PCTSIG = 0.0F;
  for (std::int32_t i = 1; i <= d.NOSTA; ++i) {
    m.AVGV[slot(i)] = d.RECON.at(m.IYIDX, i);
    m.CONV[slot(i)] = m.AVGV[slot(i)];
    m.MARKS[slot(i)] = no_mark();
  }
  if (run.settings.DIFFLG == Flag::yes) return difference_map(run);
  if (run.settings.DEFAULT != Flag::yes) return true;
  if (!convert_map(run, m.AVGV, zeroes_negatives(run))) return false;
  draw_map(run, single_year_variant(run));
  return true;
}

// True when the form maps follow.
bool averaged_map(Run& run) {
  MapValues& m = run.map;
  const InputData& d = run.data;
  const std::int32_t MAPNO = run.pass.MAPNO;
  std::int32_t IERROR = 0;
  AVERAGE(d.RECON, MAXYRS, d.NOSTA, d.FIRSTYR, d.LASTYR, run.elements.YRSTART,
          run.elements.YRLEN, run.elements.NSUB, m.AVGV, m.SDV, m.NYEARS, IERROR);
  run.titles.MAPTYPE = MapType::averaged;
  // A negative code carries the offending year with its sign reversed, so -1500 is logged as 1500,
  // and only this map is lost. A positive code stops the whole run.
  if (IERROR < 0) {
    io::write(RUN_LOG,
              "(1H ,5H*****,'ERROR DETECTED BY SUBROUTINE AVERAGE ',I5,' NOT BETWEEN ',I5,"
              "' AND ',I5,'  MAP NO ',I4,' SKIPPED ')",
              -IERROR, d.FIRSTYR, d.LASTYR, MAPNO);
    return false;
  }
  if (IERROR > 0) {
    io::write(RUN_LOG,
              "(1H ,5H*****,'ERROR--DATA ARRAY TOO SMALL, NO. OF YEARS ','OF RECON= ',I4,"
              "' GREATER THAN ',I4)",
              d.NYRREC, MAXYRS);
    STOPJOB(PGMNAM, "SUB AVERAG", 99, RUN_LOG);
  }
  // The two-sample routine serves as a one-sample test here: the second sample is all ZEROV with
  // the count N_ZERO.
  COMPT(m.AVGV, m.ZEROV, m.SDV, m.ZEROV, d.STERR, m.ZEROV, d.NOSTA, m.NYEARS, m.N_ZERO, m.TVAL,
        m.IFLAG);
  m.NDF = m.NYEARS - 1;
  m.N_SIG = 0;
  if (m.NDF <= 0) {
    io::write(RUN_LOG,
              "(1H ,'MAP NO. ',I4,' NDF= ',I4,' NYEARS= ',I4,' T VALUES ',"
              "'WILL NOT BE MAPPED ',5H*****)",
              MAPNO, m.NDF, m.NYEARS);
    // Marks and percentage are cleared because the previous map's would otherwise be printed with
    // this one.
    m.MARKS.fill(no_mark());
    m.PCTSIG = 0.0F;
  } else {
    mark_significant(m, d.NOSTA, d.RNOSTA);
  }
  if (run.settings.DIFFLG == Flag::yes) {
    // difference_map expects CONV as an unconverted copy of the means.
    m.CONV = m.AVGV;
    return difference_map(run);
  }
  if (run.settings.DEFAULT == Flag::yes && !convert_map(run, m.AVGV, zeroes_negatives(run))) {
    return false;
  }
  run.titles.tw(1) = "  AVERAGED";
  // A map saved as the list's first entry keeps its own type.
  if (run.settings.BASUNIT > base_file_unit(1)) run.titles.MAPTYPE = MapType::base;
  // The records take the means from AVGV, not the converted CONV, and are written before the
  // return below, so they are saved in every form.
  write_base_records(run.settings.BASUNIT, pass_base_header(d), run.titles.MAPTYPE, m.NYEARS,
                     m.NYRLIST, m.YRLIST, m.AVGV, m.SDV, m.TVAL);
  if (run.settings.DEFAULT != Flag::yes) return true;
  draw_map(run, averaged_variant(run));
  run.titles.tw(8) = TitleWord();
  return true;
}

}  // namespace

void make_map(Run& run) {
  if (shows_stored_base(run)) display_stored_base(run);
  if (!usable_elements(run)) return;
  const MapElements& e = run.elements;
  if (!build_year_list(e, run.map.YRLIST, run.map.NYRLIST)) return;
  // One element of 30 years is averaged, and so are two elements of one year each; only a lone
  // element of at most one year is single.
  const bool single = e.NSUB <= 1 && e.YRLEN[0] <= 1;
  run.map.AVGFLG = single ? Flag::no : Flag::yes;
  if (single ? single_year_map(run) : averaged_map(run)) draw_form_maps(run);
}

}  // namespace quorvan
