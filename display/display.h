// The screen display of the whole run: the two screen maps of a map, the
// bridge through which the mapping core hands them over, and the display
// state they keep from one map to the next.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "display/display_state.h"
#include "display/display_status.h"
#include "display/status_console.h"
#include "display/title_lines.h"
#include "mapper/capacities.h"
#include "mapper/screen_maps.h"
#include "platform/screen.h"

namespace quorvan::display {

// The first two characters of a significance mark: "*" and a blank mark a
// significant station.
using MarkPair = FixedText<2>;

enum class LegendMode : std::int16_t { contour_classes = 0, value_classes = 1 };

class Display final : public ScreenMaps {
 public:
  Display(platform::Screen& screen, StatusConsole& console) : screen_(screen), console_(console) {}

  void PREPLOT(std::int32_t NSTA, const StationIds& IDS, const StationVector& VAL,
               const MapTitle& TITLE, const Marks& MARKS, float FMTCODE) override;
  void PRECONT(std::int32_t NSTA, std::int32_t NNEAR, const StationVector& VAL,
               const MapTitle& TITLE, float CINT, float XMID, float FMTCODE) override;

  // The station-value screen map.
  Status scrplot(std::int16_t n, std::span<const StationId> ids, const StationVector& values,
                 const TitleLine& TITLE1, const TitleLine& TITLE2,
                 std::span<const MarkPair> marks, float FMTCODE);
  // The contour screen map.
  Status scrcont(std::int16_t n, std::int16_t nnear, const StationVector& values,
                 const TitleLine& TITLE1, const TitleLine& TITLE2, float CINT, float XMID,
                 float FMTCODE);

  Status setscreen();
  Status findstations(std::int16_t n, std::span<const StationId> ids);
  Status drawmask();

  Status plotvalues(std::int16_t n, const StationVector& values, std::span<const MarkPair> marks,
                    float minimum, float maximum);
  void drawlegend(float low, float high, float mid, float interval, std::int16_t n,
                  float FMTCODE, LegendMode mode);
  void sigfootnote();
  void drawtitles(const TitleLine& TITLE1, const TitleLine& TITLE2);
  void waitkey();

  Status gridcontour(std::int16_t n, std::int16_t nnear, const StationVector& values, float CINT,
                     float XMID);
  void stafootnote();

  const DisplayState& state() const { return state_; }

 private:
  void put_text(int row, int column, int entry, std::string_view text);
  void use_entry(int entry) { screen_.set_color(state_.classcolor[entry]); }

  platform::Screen& screen_;
  StatusConsole& console_;
  DisplayState state_;
};

// Minimum and maximum of the first n values (value 1 alone when n < 2).
void minmax(std::int16_t n, const StationVector& values, float& minimum, float& maximum);

// Every pixel within radius r of (cx, cy), in the drawing colour.
void filldisc(platform::Screen& screen, std::int16_t cx, std::int16_t cy, std::int16_t r);

}  // namespace quorvan::display
