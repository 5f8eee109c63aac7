// Test doubles for the screen display: an in-memory 640 x 350 raster with
// 8 x 14 text cells, a console that records the bridge's statements, and a
// temporary current directory for the display's files.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "display/status_console.h"
#include "platform/screen.h"
#include "tests/support/temp_dir.h"

namespace quorvan::display::testing {

struct TextCall {
  int row;
  int column;
  int colour;
  std::string text;
};

class FakeScreen : public platform::Screen {
 public:
  static constexpr int W = platform::screen_width;
  static constexpr int H = platform::screen_height;

  platform::Adapter adapter = platform::Adapter::vga;
  bool mode_enters = true;      // set_video_mode succeeds
  int mode_after_enter = 16;    // the mode that config() then reports

  int enters = 0;
  int restores = 0;
  int clears = 0;
  int keys = 0;
  std::vector<TextCall> texts;
  std::function<void(const TextCall&)> on_text;
  std::function<void()> on_key;

  bool set_video_mode(int) override {
    ++enters;
    if (!mode_enters) return false;
    mode_ = mode_after_enter;
    return true;
  }
  void restore_video_mode() override {
    ++restores;
    mode_ = 3;
  }
  platform::VideoConfig config() const override {
    return {static_cast<std::int16_t>(W), static_cast<std::int16_t>(H),
            static_cast<std::int16_t>(mode_), adapter};
  }
  void clear() override {
    ++clears;
    pixels_.fill(0);
  }
  void set_origin(int, int) override {}
  void set_color(int colour) override { colour_ = colour; }
  void set_pixel(int x, int y) override { put(x, y, colour_); }
  int get_pixel(int x, int y) const override {
    return inside(x, y) ? pixels_[index(x, y)] : 0;
  }
  void fill_rect(int x1, int y1, int x2, int y2) override {
    for (int y = std::min(y1, y2); y <= std::max(y1, y2); ++y)
      for (int x = std::min(x1, x2); x <= std::max(x1, x2); ++x) put(x, y, colour_);
  }
  void set_text_color(int colour) override { text_colour_ = colour; }
  void set_text_position(int row, int column) override {
    row_ = row;
    column_ = column;
  }
  // A glyph is a 4 x 8 block in the middle of its cell; a blank has none.
  void out_text(std::string_view text) override {
    texts.push_back({row_, column_, text_colour_, std::string(text)});
    for (std::size_t i = 0; i < text.size() && column_ + static_cast<int>(i) <= 80; ++i) {
      const int x0 = (column_ - 1 + static_cast<int>(i)) * 8;
      const int y0 = (row_ - 1) * 14;
      for (int y = 0; y < 14; ++y)
        for (int x = 0; x < 8; ++x)
          put(x0 + x, y0 + y,
              text[i] != ' ' && x >= 2 && x < 6 && y >= 3 && y < 11 ? text_colour_ : 0);
    }
    if (on_text) on_text(texts.back());
  }
  void wait_key() override {
    ++keys;
    if (on_key) on_key();
  }

  int mode() const { return mode_; }
  int count(int colour, int x1 = 0, int y1 = 0, int x2 = W - 1, int y2 = H - 1) const {
    int n = 0;
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x) n += get_pixel(x, y) == colour;
    return n;
  }
  // The text calls that wrote at a given row and column.
  std::vector<TextCall> texts_at(int row, int column) const {
    std::vector<TextCall> found;
    for (const TextCall& t : texts)
      if (t.row == row && t.column == column) found.push_back(t);
    return found;
  }
  void fill(int colour) { pixels_.fill(static_cast<std::uint8_t>(colour)); }

 private:
  static bool inside(int x, int y) { return x >= 0 && x < W && y >= 0 && y < H; }
  static std::size_t index(int x, int y) { return static_cast<std::size_t>(y) * W + x; }
  void put(int x, int y, int colour) {
    if (inside(x, y)) pixels_[index(x, y)] = static_cast<std::uint8_t>(colour);
  }

  std::array<std::uint8_t, static_cast<std::size_t>(W) * H> pixels_{};
  int mode_ = 3;
  int colour_ = 0;
  int text_colour_ = 0;
  int row_ = 1;
  int column_ = 1;
};

class FakeConsole : public StatusConsole {
 public:
  std::vector<std::string> records;
  void write_first_line(std::string_view line) override {
    records.push_back("first:" + std::string(line));
  }
  void write_line(std::string_view line) override { records.push_back("list:" + std::string(line)); }
  void write_gap() override { records.push_back("gap"); }
  void wait_enter() override { records.push_back("enter"); }
};

// Runs each test in a fresh directory of its own as the current directory.
class InTempDir : public ::testing::Test {
 protected:
  static void write_file(const std::string& name, std::string_view bytes) {
    quorvan::testing::write_bytes(name, bytes);
  }
  static bool exists(const std::string& name) { return std::filesystem::exists(name); }

 private:
  quorvan::testing::TempDir dir_;
  quorvan::testing::InDirectory inside_{dir_.path()};
};

// A station.lst line: the id in columns 1-9, latitude in 43-47 and
// longitude in 52-57.
inline std::string station_line(std::string_view id, std::string_view lat,
                                std::string_view lon) {
  std::string line(57, ' ');
  line.replace(0, id.size(), id);
  line.replace(42, lat.size(), lat);
  line.replace(51, lon.size(), lon);
  return line + "\r\n";
}

// A mask of every byte `b`, 56,000 bytes.
inline std::string mask_of(unsigned char b, std::size_t bytes = 56000) {
  return std::string(bytes, static_cast<char>(b));
}

}  // namespace quorvan::display::testing
