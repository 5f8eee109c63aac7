/*
 * Saves the raster as a numbered PNG file at each key wait, creating the directory if needed.
 */
#include "platform/png_screen.h"

#include <cstdio>
#include <iostream>
#include <string>
#include <system_error>

#include "platform/png_image.h"

namespace quorvan::platform {

PngScreen::PngScreen(const std::filesystem::path& directory)
    : RasterScreen(Adapter::vga), directory_(std::filesystem::absolute(directory)) {}

void PngScreen::wait_key() {
  char name[32];
  std::snprintf(name, sizeof name, "screen-%04d.png", ++written_);
  const std::filesystem::path file = directory_ / name;
  std::error_code failure;
  std::filesystem::create_directories(directory_, failure);
  std::string error = failure.message();
  // If the directory could not be made, write_png is skipped and `error` keeps that reason;
  // otherwise write_png supplies its own.
  if (failure || !write_png(file, raster(), error)) {
    std::cerr << "cannot write the screen to " << file.string() << ": " << error << '\n';
  }
}

}  // namespace quorvan::platform
