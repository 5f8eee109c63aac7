// An off-screen VGA whose every key wait writes the whole screen as
// DIR/screen-NNNN.png (0001, 0002, ... in the order of the run) and ends at
// once, reading no input.
#pragma once

#include <filesystem>

#include "platform/raster_screen.h"

namespace quorvan::platform {

class PngScreen final : public RasterScreen {
 public:
  // A relative directory is taken from the current directory now; it is
  // created at the first key wait when missing.
  explicit PngScreen(const std::filesystem::path& directory);

  // A screen that cannot be written is reported on standard error and the
  // run goes on; its number is not used again.
  void wait_key() override;

 private:
  std::filesystem::path directory_;
  int written_ = 0;
};

}  // namespace quorvan::platform
