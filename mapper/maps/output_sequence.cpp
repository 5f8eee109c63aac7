/*
 * Draws one map in the order its variant asks for. The title and values go to the data file, the
 * station map to the printer and, if screens are in use, to the screen; then the contour interval
 * is settled and the contour maps follow. Closing records end the page, and a t-value map may come
 * after them. Title words and contour parameters live in the run, so changes made here outlast the
 * call.
 */
#include "mapper/maps/output_sequence.h"

#include <algorithm>

#include "io/statements.h"
#include "mapper/dialogue/contour_dialogue.h"
#include "mapper/print/form_feeds.h"
#include "mapper/print/paper_contour.h"
#include "mapper/unit_numbers.h"

namespace quorvan {

namespace {

constexpr std::int32_t NNEAR = 4;
constexpr std::int32_t PRINTED_LINES = 50;
constexpr std::int32_t PRINTED_COLUMNS = 95;
// The t-value map uses this code instead of the pass's FMTCODE, which belongs to the drawn values.
constexpr float T_VALUE_FORMAT = 5.1F;

// Seven values go on a line; 96 stations fill 13 such lines and a last one of five.
void write_values(const StationVector& V, std::int32_t NOSTA) {
  const std::array<io::OutputItem, 1> items{io::elements(V, stations_in_use(NOSTA))};
  io::write_items(DATA_FILE, "(13(8X,7F11.6,/),8X,5F11.6)", items);
}

void write_heading(const Run& run, Heading heading) {
  const std::int32_t MAPNO = run.pass.MAPNO;
  switch (heading) {
    case Heading::base_data:
      io::write(io::console, "(///'  MAP OF BASE DATA',/)");
      break;
    case Heading::single_year:
      io::write(io::console, "(///,'  MAP NUMBER - ',I3,' YEAR - ',I4,/)", MAPNO,
                run.elements.YRSTART[0]);
      break;
    case Heading::averaged:
      io::write(io::console, "(///,' MAP NUMBER - ',I3, ' AVERAGED MAP',/)", MAPNO);
      break;
    case Heading::original_data:
      io::write(io::console, "(//,'  MAP NUMBER - ',I3,' ORIGINAL DATA',/)", MAPNO);
      break;
    case Heading::differenced:
      io::write(io::console, "(///,' MAP NUMBER - ',I3,' DIFFERENCED DATA',/)", MAPNO);
      break;
    case Heading::normal_form:
      io::write(io::console, "(///,' MAP NO. ',I3,' DIFFERENCED DATA IN ','NORMAL FORM',/)",
                MAPNO);
      break;
    case Heading::form_averaged:
      io::write(io::console, "(///,' MAP NO. ',I3,' AVERAGED DATA',/)", MAPNO);
      break;
    case Heading::form_differenced:
      io::write(io::console, "(///,' MAP NO. ',I3,' DIFFERENCED DATA',/)", MAPNO);
      break;
  }
}

void write_min_max(const ContourParams& c, bool with_key) {
  if (with_key) {
    io::write(PRINT_FILE,
              "(19X,'MIN = ',F7.2,'   MAX = ',F7.2,25X,'* INDICATES SIGNIFICANT AT .95 LEVEL',/)",
              c.VMIN, c.VMAX);
  } else {
    io::write(PRINT_FILE, "(19X,'MIN = ',F7.2,'   MAX = ',F7.2,/)", c.VMIN, c.VMAX);
  }
}

void write_summary(const MapValues& m) {
  io::write(PRINT_FILE,
            "(/,30X,I3,' STATIONS WITH SIGNIFICANT T VALUES(',F5.1,"
            "' PERCENT OF ALL STATIONS )')",
            m.N_SIG, m.PCTSIG);
}

// The records after a map's contour maps, and after its t-value map.
void close_page(const Run& run, const MapVariant& k) {
  // NDF decides here whether there was a t test to report. Without one, full_with_df writes
  // nothing at all, not even the page end, while summary_with_df drops only the summary.
  const bool df = run.map.NDF > 0;
  switch (k.closing) {
    case Closing::full_with_df:
      if (!df) break;
      [[fallthrough]];
    case Closing::full:
      write_year_lines(PRINT_FILE, k.years);
      write_summary(run.map);
      write_page_end(FormFeedFormat::plain);
      break;
    case Closing::summary_with_df:
      write_year_lines(PRINT_FILE, k.years);
      if (df) write_summary(run.map);
      write_page_end(FormFeedFormat::plain);
      break;
    case Closing::page_end:
      write_page_end(FormFeedFormat::plain);
      break;
    case Closing::none:
      break;
  }
}

}  // namespace

MapTitle map_title(const Run& run) {
  MapTitle MTITLE;
  std::copy(run.elements.MAPTITLE.begin(), run.elements.MAPTITLE.end(), MTITLE.begin());
  // The four words of the map's own title come first, so tw(1) becomes word 5 of the record and
  // tw(8) word 12.
  std::copy(run.titles.TW.begin(), run.titles.TW.end(), MTITLE.begin() + 4);
  return MTITLE;
}

void draw_map(Run& run, const MapVariant& k) {
  const StationVector& V = *k.values;
  const std::int32_t NOSTA = run.data.NOSTA;
  const float FMTCODE = run.titles.FMTCODE;
  // A null pointer stands for a run without screen maps, and both screen calls below test it.
  ScreenMaps* screens = run.pass.NOSCRN ? nullptr : run.screens;
  ContourParams& c = run.contour;

  MapTitle MTITLE = map_title(run);
  io::write(DATA_FILE, "(12A10)", MTITLE);
  // Form maps write their years and values only after the station maps; other maps write them
  // before.
  if (!k.form_order) {
    write_year_lines(DATA_FILE, k.years);
    write_values(V, NOSTA);
  }
  // Has to come before CONTUR2, which is given the blocks of this same object.
  run.printed(NOSTA, run.data.IDS, V, MTITLE, run.map.MARKS, FMTCODE);
  if (k.years_after_printed_map) write_year_lines(PRINT_FILE, k.years);
  if (screens != nullptr) screens->PREPLOT(NOSTA, run.data.IDS, V, MTITLE, run.map.MARKS, FMTCODE);
  if (k.form_order) {
    write_year_lines(DATA_FILE, k.years);
    write_values(V, NOSTA);
  }
  write_heading(run, k.heading);

  // Settles the interval, midpoint and extremes that the lines below print and that the paper and
  // screen contours share.
  CINMIDP(NOSTA, V, c.CINT, c.XMID, c.VMIN, c.VMAX);
  write_min_max(c, k.significance_key);
  if (k.significance_key) io::write(PRINT_FILE, "(/)");
  write_separation(run.settings.IPRINT, FormFeedFormat::one_slash);
  CONTUR2(run.printed.blocks(), NOSTA, NNEAR, PRINTED_LINES, PRINTED_COLUMNS, V, c.CINT, c.XMID);
  if (screens != nullptr) screens->PRECONT(NOSTA, NNEAR, V, MTITLE, c.CINT, c.XMID, FMTCODE);
  // The repeat leaves out the significance key.
  if (k.second_min_max) write_min_max(c, false);
  close_page(run, k);

  // A t-value map needs t values in the variant, a yes to MAPTVAL and at least one degree of
  // freedom.
  if (k.t_values == nullptr || run.settings.MAPTVAL != Flag::yes || run.map.NDF <= 0) return;
  // These words stay in the run after the return, so callers blank or restore them before the next
  // title is built.
  run.titles.tw(5) = " SIGNIFICA";
  run.titles.tw(6) = "NT STATNS ";
  run.titles.tw(8) = " .95 LEVEL";
  // The title is a copy, so it must be built again to show the new words.
  MTITLE = map_title(run);
  // The t values are only printed: they get no screen map, contours or data file records.
  run.printed(NOSTA, run.data.IDS, *k.t_values, MTITLE, run.map.MARKS, T_VALUE_FORMAT);
  // The closing records are repeated because the t-value map stands on a page of its own.
  close_page(run, k);
}

}  // namespace quorvan
