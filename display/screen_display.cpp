/*
 * Bundles a screen, a console and the display that draws on them into one object, so that a caller
 * holding only the ScreenMaps interface keeps all three alive. Both map calls pass straight
 * through to the display.
 */
#include "display/screen_display.h"

#include <utility>

#include "display/display.h"
#include "display/status_console.h"

namespace quorvan::display {

namespace {

class ScreenDisplay final : public ScreenMaps {
 public:
  // The display is bound to the object that the pointer owns, so `screen` must not be null.
  explicit ScreenDisplay(std::unique_ptr<platform::Screen> screen)
      : screen_(std::move(screen)), display_(*screen_, console_) {}

  void PREPLOT(std::int32_t NSTA, const StationIds& IDS, const StationVector& VAL,
               const MapTitle& TITLE, const Marks& MARKS, float FMTCODE) override {
    display_.PREPLOT(NSTA, IDS, VAL, TITLE, MARKS, FMTCODE);
  }
  void PRECONT(std::int32_t NSTA, std::int32_t NNEAR, const StationVector& VAL,
               const MapTitle& TITLE, float CINT, float XMID, float FMTCODE) override {
    display_.PRECONT(NSTA, NNEAR, VAL, TITLE, CINT, XMID, FMTCODE);
  }

 private:
  // Before display_, which keeps references to them.
  std::unique_ptr<platform::Screen> screen_;
  IoStatusConsole console_;
  Display display_;
};

}  // namespace

std::unique_ptr<ScreenMaps> make_screen_display(std::unique_ptr<platform::Screen> screen) {
  return std::make_unique<ScreenDisplay>(std::move(screen));
}

}  // namespace quorvan::display
