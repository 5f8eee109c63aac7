// The one output sequence that every map passes through: title, data file
// records, printed station map, screen maps, contour dialogue, paper contour
// map, year lines, significance summary, page end and the t-value map. The
// kinds of map differ only in the variant they hand it.
#pragma once

#include "mapper/maps/year_lines.h"
#include "mapper/run.h"

namespace quorvan {

// The console line that announces a map after its station-value screen map.
enum class Heading {
  base_data,         // MAP OF BASE DATA
  single_year,       // MAP NUMBER - n YEAR - y
  averaged,          // MAP NUMBER - n AVERAGED MAP
  original_data,     // MAP NUMBER - n ORIGINAL DATA
  differenced,       // MAP NUMBER - n DIFFERENCED DATA
  normal_form,       // MAP NO. n DIFFERENCED DATA IN NORMAL FORM
  form_averaged,     // MAP NO. n AVERAGED DATA
  form_differenced,  // MAP NO. n DIFFERENCED DATA
};

// What follows the paper contour map in the map output file.
enum class Closing {
  full,             // year lines, significance summary, page end
  page_end,         // the page end alone
  full_with_df,     // full, and the t-value map, only when NDF > 0
  summary_with_df,  // year lines and page end; the summary only when NDF > 0
  none,             // nothing, nor after the t-value map
};

struct MapVariant {
  const StationVector* values = nullptr;  // V, drawn and written
  YearLines years{};
  Heading heading = Heading::averaged;
  // The key "* INDICATES SIGNIFICANT" on the min/max line, and the spacing
  // record after it.
  bool significance_key = true;
  // The min/max line once more after the contour maps.
  bool second_min_max = false;
  Closing closing = Closing::full;
  // The t-value map's values; none for a map that never has one.
  const StationVector* t_values = nullptr;
  // The form maps' order: the data file title before the printed map, its
  // year lines and values after the station-value screen map.
  bool form_order = false;
  // The years in the map output file right after the printed station map.
  bool years_after_printed_map = false;
};

// Words 1-4 the map's own title, 5-12 the title words.
MapTitle map_title(const Run& run);

// Draws one map; changes title words 5, 6 and 8 for its t-value map.
void draw_map(Run& run, const MapVariant& variant);

}  // namespace quorvan
