/*
 * Prints the statistics maps from a table whose rows give title words, format code and page
 * records. A word builder runs first and leaves its words in the run's shared titles;
 * print_statistics_map then replaces words 2 and 3 alone, so the others carry over to the maps
 * that follow. Each print writes the row's leading page record, then the map, then its trailing
 * record.
 */
#include "mapper/maps/statistics_maps.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "io/statements.h"
#include "mapper/print/form_feeds.h"
#include "mapper/unit_numbers.h"

namespace quorvan {

namespace {

enum class Before { nothing, separation, page_end };
enum class After { nothing, spacing, last_page_end };

struct StatisticsPage {
  TitleWord word2, word3;
  float FMTCODE;
  Before before;
  After after;
};

// Indexed by StatisticsMap, so the rows must keep the order of that enumeration. They work in
// pairs: the first of a pair ends with spacing and the second starts with a separation, so the two
// records together divide a shared page.
const std::array<StatisticsPage, 6> PAGES{{
    {"   ACTUAL ", " MEANS OF ", 5.1f, Before::nothing, After::spacing},
    {"   ACTUAL ", "ST.DEV OF ", 5.2f, Before::separation, After::nothing},
    {"ST DEV OF ", "RESIDUALS ", 5.2f, Before::page_end, After::spacing},
    {"REDUCTION ", "OF ERROR  ", 5.1f, Before::separation, After::nothing},
    {"CALIBRATED", " VARIANCE ", 5.1f, Before::page_end, After::spacing},
    {"    MEAN  ", "RESIDUAL  ", 4.2f, Before::separation, After::last_page_end},
}};

bool is_temperature(const InputData& d) { return d.TCLIVAR == "T"; }

TitleWord season_word(const InputData& d) { return TitleWord(d.SEASN6.view()); }

}  // namespace

void build_calibration_words(const InputData& d, TitleForm& t) {
  t.tw(1) = TitleWord();
  t.tw(2) = PAGES[0].word2;
  t.tw(3) = PAGES[0].word3;
  t.tw(4) = season_word(d);
  if (is_temperature(d)) {
    // The formats here fill the ten characters of a title word: NOSTA 48 gives " TEMP-48  " or "
    // PRECIP-48", and the years 1901 and 1960 below give "1901-1960 ".
    io::write(io::internal(t.tw(5)), "(1X,5HTEMP-,I2,2X)", d.NOSTA);
    t.tw(6) = "(DEG F)   ";
  } else {
    io::write(io::internal(t.tw(5)), "(8H PRECIP-,I2)", d.NOSTA);
    t.tw(6) = " (IN)     ";
  }
  t.tw(7) = " FOR      ";
  io::write(io::internal(t.tw(8)), "(I4,1H-,I4,1H )", d.IDNA, d.IDNB);
}

// Leaves word 1 as it stands in the titles.
void build_reconstruction_statistics_words(const InputData& d, TitleForm& t) {
  t.tw(4) = is_temperature(d) ? " OF  TEMP " : " OF PRECIP";
  io::write(io::internal(t.tw(5)), "(1X,I2,' GRID')", d.NOSTA);
  io::write(io::internal(t.tw(6)), "(1X,I3,' CHRON')", d.NCHRON);
  t.tw(7) = season_word(d);
  t.tw(8) = TitleWord(d.STTXT.view());
}

void print_statistics_map(Run& run, StatisticsMap map, const StationVector& values) {
  const StatisticsPage& page = PAGES[static_cast<std::size_t>(map)];
  switch (page.before) {
    case Before::nothing: break;
    case Before::separation:
      write_separation(run.settings.IPRINT, FormFeedFormat::two_slashes);
      break;
    case Before::page_end: write_page_end(FormFeedFormat::two_slashes); break;
  }

  TitleForm& t = run.titles;
  t.tw(2) = page.word2;
  t.tw(3) = page.word3;
  // The eight words are words 1 to 8 of the title; 9 to 12 stay blank.
  MapTitle title{};
  // Copied only after words 2 and 3 are set, since the printed title is this copy.
  std::copy(t.TW.begin(), t.TW.end(), title.begin());
  // These maps carry no t test, so no station is marked.
  Marks marks;
  marks.fill(no_mark());
  const InputData& d = run.data;
  run.printed(d.NOSTA, d.IDS, values, title, marks, page.FMTCODE);

  switch (page.after) {
    case After::nothing: break;
    case After::spacing: io::write(PRINT_FILE, "(///)"); break;
    case After::last_page_end: write_page_end(FormFeedFormat::plain); break;
  }
}

}  // namespace quorvan
