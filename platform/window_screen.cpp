#include "platform/window_screen.h"

#include <SDL.h>

#if defined(__SANITIZE_ADDRESS__)
#define QUORVAN_LEAK_CHECK 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUORVAN_LEAK_CHECK 1
#endif
#endif
#ifdef QUORVAN_LEAK_CHECK
#include <sanitizer/lsan_interface.h>
#endif

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/environment.h"
#include "platform/palette.h"
#include "platform/raster_screen.h"

namespace quorvan::platform {
namespace {

constexpr const char* window_title = "QUORVAN";

// SDL, and the X and D-Bus libraries that it loads, keep some of what they
// allocate until the process ends, partly in libraries unloaded by then,
// where no LeakSanitizer suppression can name them. What this thread
// allocates while one of these lives is not reported as leaked: hold one
// only around calls into SDL, never around the program's own allocations.
class InsideSdl {
 public:
#ifdef QUORVAN_LEAK_CHECK
  InsideSdl() { __lsan_disable(); }
  ~InsideSdl() { __lsan_enable(); }
#else
  // User-provided, so that holding one is no unused variable.
  InsideSdl() {}  // NOLINT(modernize-use-equals-default)
#endif
  InsideSdl(const InsideSdl&) = delete;
  InsideSdl& operator=(const InsideSdl&) = delete;
};

struct SurfaceFree {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
struct WindowDestroy {
  void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;
using WindowPtr = std::unique_ptr<SDL_Window, WindowDestroy>;

// The video subsystem for as long as a window screen lives.
class VideoSubsystem {
 public:
  VideoSubsystem() {
    const InsideSdl sdl;
    // The run's own Ctrl-C handling must see SIGINT, not SDL.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    ok_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    // SDL falls back on drivers that show nothing; a key wait there would
    // never end.
    const std::string_view driver = ok_ ? SDL_GetCurrentVideoDriver() : "";
    if (driver == "offscreen" || driver == "dummy") {
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
      SDL_SetError("no display to show a window on");
      ok_ = false;
    }
  }
  ~VideoSubsystem() {
    const InsideSdl sdl;
    if (ok_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  VideoSubsystem(const VideoSubsystem&) = delete;
  VideoSubsystem& operator=(const VideoSubsystem&) = delete;
  bool ok() const { return ok_; }

 private:
  bool ok_ = false;
};

// Shift, Ctrl, Alt and the lock keys alone are no key press, as on a PC
// keyboard; Alt-Tab away from the window then does not end the wait.
bool is_modifier(SDL_Scancode key) {
  // The left and right Ctrl, Shift, Alt and GUI keys have consecutive scancodes, so one range
  // covers them.
  return (key >= SDL_SCANCODE_LCTRL && key <= SDL_SCANCODE_RGUI) || key == SDL_SCANCODE_CAPSLOCK ||
         key == SDL_SCANCODE_NUMLOCKCLEAR || key == SDL_SCANCODE_SCROLLLOCK || key == SDL_SCANCODE_MODE;
}

int scale_to_fit() {
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return 1;
  // The smaller whole factor wins: a usable area of 1920 x 1040 gives 3 across and 2 down, so 2. A
  // display smaller than the raster still gets 1.
  return std::max(1, std::min(usable.w / screen_width, usable.h / screen_height));
}

class WindowScreen final : public RasterScreen {
 public:
  WindowScreen(std::unique_ptr<VideoSubsystem> video, WindowPtr window, SurfacePtr frame, int scale)
      : RasterScreen(Adapter::vga),
        video_(std::move(video)),
        window_(std::move(window)),
        frame_(std::move(frame)),
        scale_(scale) {}

  void wait_key() override {
    const InsideSdl sdl;
    present();
    SDL_Event event;
    while (SDL_WaitEvent(&event) != 0) {
      if (event.type == SDL_KEYDOWN && event.key.repeat == 0 && !is_modifier(event.key.keysym.scancode)) {
        return;
      }
      if (event.type == SDL_WINDOWEVENT) {
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) return;
        if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
            event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
          present();
        }
      }
    }
    // The event queue failed: the display is gone, nothing to wait for.
  }

 protected:
  bool show() override {
    const InsideSdl sdl;
    shown_ = true;
    SDL_ShowWindow(window_.get());
    SDL_RaiseWindow(window_.get());
    present();
    return true;
  }
  void hide() override {
    const InsideSdl sdl;
    shown_ = false;
    SDL_HideWindow(window_.get());
    SDL_PumpEvents();
  }
  void refresh() override {
    if (!shown_) return;
    const InsideSdl sdl;
    present();
    SDL_PumpEvents();
  }

 private:
  void present() {
    // Fetched anew for each drawing, because SDL invalidates the window surface when the window
    // changes size.
    SDL_Surface* target = SDL_GetWindowSurface(window_.get());
    if (target == nullptr || SDL_LockSurface(frame_.get()) != 0) return;
    std::array<std::uint32_t, default_palette.size()> colours{};
    for (std::size_t i = 0; i < colours.size(); ++i) {
      colours[i] = SDL_MapRGB(frame_->format, default_palette[i].red, default_palette[i].green,
                              default_palette[i].blue);
    }
    const auto pixels = raster().pixels();
    auto* bytes = static_cast<std::uint8_t*>(frame_->pixels);
    for (int y = 0; y < frame_->h; ++y) {
      auto* row = reinterpret_cast<std::uint32_t*>(bytes + static_cast<std::ptrdiff_t>(y) * frame_->pitch);
      // Whole-number division repeats pixels: at scale 2, window rows 0 and 1 both come from
      // raster row 0.
      const auto source = pixels.subspan(static_cast<std::size_t>(y / scale_) * screen_width, screen_width);
      for (int x = 0; x < frame_->w; ++x) row[x] = colours[source[static_cast<std::size_t>(x / scale_)] & 0x0F];
    }
    // SDL does not allow a blit from a locked surface.
    SDL_UnlockSurface(frame_.get());
    // The frame keeps its first size, so a window that has grown shows black beside and below it.
    SDL_FillRect(target, nullptr, SDL_MapRGB(target->format, 0, 0, 0));
    SDL_BlitSurface(frame_.get(), nullptr, target, nullptr);
    SDL_UpdateWindowSurface(window_.get());
  }

  // Members are destroyed in reverse order, so the frame and the window go before the subsystem
  // they depend on.
  std::unique_ptr<VideoSubsystem> video_;
  WindowPtr window_;
  SurfacePtr frame_;  // the raster scaled up, in a 32-bit format
  int scale_;
  bool shown_ = false;
};

// SDL tries its video drivers in turn, and the Wayland library complains
// on standard error where it finds no compositor: Wayland is tried only
// where a Wayland display is named, and no driver where no display is.
// SDL_VIDEODRIVER, when set, chooses instead. Gives the X display that
// alone is tried, if so; false, with the reason, when nothing is to be
// tried.
bool choose_video_driver(std::optional<std::string_view>& x_only, std::string& error) {
  x_only.reset();
  if (environment_value("SDL_VIDEODRIVER")) return true;
  const auto x_display = environment_value("DISPLAY");
  const bool wayland = environment_value("WAYLAND_DISPLAY").has_value();
  if (!x_display && !wayland) {
    error = "no display is named (DISPLAY and WAYLAND_DISPLAY are not set)";
    return false;
  }
  // An empty hint lets SDL choose; a hint outlives the video subsystem.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, wayland ? "" : "x11");
  if (!wayland) x_only = x_display;
  return true;
}

}  // namespace

std::unique_ptr<Screen> open_window_screen(std::string& error) {
  std::optional<std::string_view> x_only;
  if (!choose_video_driver(x_only, error)) return nullptr;
  auto video = std::make_unique<VideoSubsystem>();
  if (!video->ok()) {
    error = SDL_GetError();
    if (x_only) error = "cannot reach the X display " + std::string(*x_only) + " (" + error + ")";
    return nullptr;
  }
  int scale = 1;
  WindowPtr window;
  SurfacePtr frame;
  {
    const InsideSdl sdl;
    scale = scale_to_fit();
    const int width = screen_width * scale;
    const int height = screen_height * scale;
    window.reset(SDL_CreateWindow(window_title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                  height, SDL_WINDOW_HIDDEN));
    frame.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_XRGB8888));
  }
  if (window == nullptr || frame == nullptr) {
    error = SDL_GetError();
    return nullptr;
  }
  return std::make_unique<WindowScreen>(std::move(video), std::move(window), std::move(frame), scale);
}

}  // namespace quorvan::platform
