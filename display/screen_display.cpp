/*
 * Puts the map display and the console it reports on behind the ScreenMaps interface. One object
 * owns both, and its two map calls hand their arguments unchanged to the Display. Callers get it
 * only as a ScreenMaps pointer from make_screen_display.
 */
#include "display/screen_display.h"

#include "display/display.h"
#include "display/status_console.h"
#include "platform/screen.h"

namespace quorvan::display {

namespace {

class ScreenDisplay final : public ScreenMaps {
 public:
  // platform::screen() is asked once, here, so a screen selected later is not picked up by this
  // call.
  ScreenDisplay() : display_(platform::screen(), console_) {}

  void PREPLOT(std::int32_t NSTA, const StationIds& IDS, const StationVector& VAL,
               const MapTitle& TITLE, const Marks& MARKS, float FMTCODE) override {
    display_.PREPLOT(NSTA, IDS, VAL, TITLE, MARKS, FMTCODE);
  }
  void PRECONT(std::int32_t NSTA, std::int32_t NNEAR, const StationVector& VAL,
               const MapTitle& TITLE, float CINT, float XMID, float FMTCODE) override {
    display_.PRECONT(NSTA, NNEAR, VAL, TITLE, CINT, XMID, FMTCODE);
  }

 private:
  IoStatusConsole console_;  // before display_, which keeps a reference to it
  Display display_;
};

}  // namespace

std::unique_ptr<ScreenMaps> make_screen_display() { return std::make_unique<ScreenDisplay>(); }

}  // namespace quorvan::display
