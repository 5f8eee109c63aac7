#include <array>
#include <optional>
#include <string_view>

#include "display/class_steps.h"
#include "display/contour_lattice.h"
#include "display/display.h"
#include "platform/work_memory.h"

namespace quorvan::display {
namespace {

constexpr std::string_view generating = "Generating screen display contour map. . .";
constexpr std::string_view pt1_name = ".\\contour.pt1";
constexpr std::string_view pt2_name = ".\\contour.pt2";

}  // namespace

Status Display::scrcont(std::int16_t n, std::int16_t nnear, const StationVector& values,
                        const TitleLine& TITLE1, const TitleLine& TITLE2, float CINT, float XMID,
                        float FMTCODE) {
  Status s = setscreen();
  if (s == status_shown) s = gridcontour(n, nnear, values, CINT, XMID);
  if (s == status_shown) s = drawmask();
  if (s != status_shown) {
    screen_.restore_video_mode();
    return s;
  }
  drawlegend(0.0f, 0.0f, XMID, CINT, class_count, FMTCODE, LegendMode::contour_classes);
  stafootnote();
  drawtitles(TITLE1, TITLE2);
  waitkey();
  return status_shown;
}

// Every work file is a WorkFile and every work array a vector, which go
// on every way out: each failure leaves nothing behind. A read or write that
// fails (a full disk) gives -3 before anything is drawn from what it left.
Status Display::gridcontour(std::int16_t n, std::int16_t nnear, const StationVector& values,
                            float CINT, float XMID) {
  if (!state_.table_loaded) return status_no_locations;
  const int W = state_.W;
  const int H = state_.H;
  std::optional<WorkFile> pt1 = WorkFile::create(pt1_name);
  if (!pt1) return status_file;
  auto rowdist = platform::allocate_reals(NROWC);
  if (!rowdist) return status_memory;
  auto dist = platform::allocate_reals(NROWC);
  if (!dist) return status_memory;

  std::array<FieldStation, NROWC> stations{};
  const std::size_t count = stations_in_use(n);
  for (std::size_t k = 0; k < count; ++k)
    stations[k] = {state_.stationtab[k].x, state_.stationtab[k].y, values[k]};
  put_text(12, 19, progress_entry, generating);

  // Phase 1: the node values.
  if (!write_node_values(*pt1, std::span(stations).first(count), nnear, W, H, *rowdist, *dist))
    return status_file;

  // Phase 2: the lattice rows across the whole screen.
  rowdist.reset();
  dist.reset();
  std::optional<WorkFile> pt2 = WorkFile::create(pt2_name);
  if (!pt2) return status_file;
  pt1->rewind();
  auto row = platform::allocate_reals(static_cast<std::size_t>(W));
  if (!row) return status_memory;
  auto coarse = platform::allocate_reals(lattice_columns);
  if (!coarse) return status_memory;
  if (!fill_rows(*pt1, *pt2, *row, *coarse)) return status_file;

  // Phase 3: every column, into a new .\contour.pt1.
  row.reset();
  coarse.reset();
  pt1->remove();
  pt1 = WorkFile::create(pt1_name);
  if (!pt1) return status_file;
  pt2->rewind();
  auto column = platform::allocate_reals(static_cast<std::size_t>(H));
  if (!column) return status_memory;
  if (!fill_columns(*pt2, *pt1, W, *column)) return status_file;

  // Phase 4: the pixels, one column at a time.
  pt2->remove();
  put_text(12, 19, erase_entry, generating);
  pt1->rewind();
  const ClassSteps classes(CINT, class_offset(CINT, XMID));
  for (int x = 0; x < W; ++x) {
    if (!pt1->read(*column)) return status_file;
    // Each run of one class down the column as one upright line.
    classes.runs(*column, [&](std::size_t top, std::size_t bottom, int cls) {
      use_entry(cls);
      screen_.fill_rect(x, static_cast<int>(top), x, static_cast<int>(bottom));
    });
  }
  column.reset();

  // Phase 5: each station marked in the partner colour of the field there.
  for (std::size_t k = 0; k < count; ++k) {
    const StationRecord& st = state_.stationtab[k];
    screen_.set_color((screen_.get_pixel(st.x, st.y) + 8) % 16);
    screen_.fill_rect(st.x - 2, st.y - 2, st.x + 2, st.y + 2);
  }
  pt1->remove();
  return status_shown;
}

void Display::stafootnote() {
  use_entry(footnote_entry);
  screen_.fill_rect(419, 338, 427, 346);
  put_text(25, 55, footnote_entry, "Station location");
}

}  // namespace quorvan::display
