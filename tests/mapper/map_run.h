// Test fixture for the map routines: a run in a directory of its own, with
// the bundled map layout, the map output file, the data file and the run log
// open, a screen display that records what it is shown, and the console fed
// from a text of answers.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "io/statements.h"
#include "io/units.h"
#include "mapper/run.h"
#include "mapper/unit_numbers.h"
#include "tests/support/print_file.h"
#include "tests/support/memory_console.h"
#include "tests/support/temp_dir.h"

namespace quorvan::testing {

// What a screen map was handed.
struct ShownMap {
  std::string kind;  // "PREPLOT" or "PRECONT"
  std::int32_t NSTA = 0;
  float first = 0.0F;
  MapTitle TITLE{};
  float CINT = 0.0F, XMID = 0.0F, FMTCODE = 0.0F;
};

class RecordingScreens final : public ScreenMaps {
 public:
  void PREPLOT(std::int32_t NSTA, const StationIds&, const StationVector& VAL,
               const MapTitle& TITLE, const Marks&, float FMTCODE) override {
    shown.push_back({"PREPLOT", NSTA, VAL[0], TITLE, 0.0F, 0.0F, FMTCODE});
  }
  void PRECONT(std::int32_t NSTA, std::int32_t, const StationVector& VAL, const MapTitle& TITLE,
               float CINT, float XMID, float FMTCODE) override {
    shown.push_back({"PRECONT", NSTA, VAL[0], TITLE, CINT, XMID, FMTCODE});
  }
  std::vector<ShownMap> shown;
};

inline TitleWord numbered(const char* text, int n) {
  return TitleWord(std::string_view(text + std::to_string(n)));
}

inline const std::filesystem::path sample_dir = std::filesystem::path(QUORVAN_SOURCE_DIR) / "data";

class MapRunTest : public ::testing::Test {
 protected:
  MapRunTest() {
    std::filesystem::copy_file(sample_dir / "TAPE71.DAT", dir / "TAPE71.DAT");
    const std::vector<std::string> layout = records_of(read_bytes(dir / "TAPE71.DAT"));
    for (std::size_t i = 0; i < static_cast<std::size_t>(NROWC); ++i) {
      layout_ids[i] = StationId(std::string_view(layout[layout.size() - static_cast<std::size_t>(NROWC) + i]));
    }
    run->screens = &screens;
    run->settings.IPRINT = Printer::okidata;
    run->settings.DIFFLG = Flag::no;
    run->settings.MAPTVAL = Flag::yes;
    run->pass.MAPNO = 1;
    run->titles.FMTCODE = 5.2F;
    for (int w = 0; w < 4; ++w) run->elements.MAPTITLE[static_cast<std::size_t>(w)] = numbered("TITLE ", w + 1);
    for (int w = 1; w <= 8; ++w) run->titles.tw(w) = numbered("WORD ", w + 4);
    stations(5);
  }

  // The first n stations of the layout, with values 1, 2, 3, ...
  void stations(int n) {
    run->data.NOSTA = n;
    run->data.RNOSTA = static_cast<float>(n);
    for (std::size_t i = 0; i < static_cast<std::size_t>(NROWC); ++i) {
      run->data.IDS[i] = layout_ids[i];
      run->map.CONV[i] = static_cast<float>(i + 1);
    }
  }

  // An averaged map of the twenty years 1930 to 1949.
  void twenty_years() {
    run->map.NYEARS = 20;
    run->map.NYRLIST = 2;
    run->map.YRLIST[0] = 1930;
    run->map.YRLIST[1] = -1949;
    run->map.NDF = 19;
  }

  // The elements of the map, as (first year, number of years).
  void periods(const std::vector<std::pair<int, int>>& p) {
    run->elements.NSUB = static_cast<std::int32_t>(p.size());
    for (std::size_t i = 0; i < p.size(); ++i) {
      run->elements.YRSTART[i] = p[i].first;
      run->elements.YRLEN[i] = p[i].second;
    }
  }

  // A pass in the default form, temperature in degrees C, over the years
  // 1900 to 1961: calibration spreads of 1.8 degrees F turn one normalised
  // unit into one degree C. `value(station, year)` is the reconstruction.
  template <class F>
  void degrees_c_1900_to_1961(F value) {
    InputData& d = run->data;
    d.FIRSTYR = 1900;
    d.LASTYR = 1961;
    d.NYRREC = 62;
    d.TCLIVAR = "T";
    run->pass.YROFF = 1899;
    run->settings.DEFAULT = Flag::yes;
    run->settings.NORM = Flag::no;
    run->settings.DEPART = Flag::no;
    run->settings.NONDPT = Flag::no;
    run->settings.METRIC = Flag::yes;
    for (int s = 1; s <= NROWC; ++s) {
      d.XMEAN[static_cast<std::size_t>(s - 1)] = 50.0F;
      d.XSD[static_cast<std::size_t>(s - 1)] = 1.8F;
      d.STERR[static_cast<std::size_t>(s - 1)] = 0.1F;
      for (int y = 1900; y <= 1961; ++y) d.RECON.at(y - 1899, s) = value(s, y);
    }
  }

  // Opens the layout and fresh output files.
  void open_outputs() {
    for (const char* name : {"QUORVN.OUT", "DISPLAY.OUT", "LOG"}) std::filesystem::remove(dir / name);
    io::open(MAP_LAYOUT, "TAPE71.DAT", io::Status::old_file);
    io::open(PRINT_FILE, "QUORVN.OUT", io::Status::new_file);
    io::open(DATA_FILE, "DISPLAY.OUT", io::Status::new_file);
    io::open(RUN_LOG, "LOG", io::Status::new_file);
  }

  // Runs `body` on `answers`; returns what the console received.
  template <class F>
  std::string with_answers(const std::string& answers, F body) {
    return run_io.with_input(answers, body);
  }
  // Every unit closed, for the next case.
  void close_units() { run_io.context.units().close_all(); }

  std::vector<std::string> records(const char* name, io::Unit unit) {
    io::close(unit);
    return records_of(read_bytes(dir / name));
  }
  std::vector<std::string> print_file() { return records("QUORVN.OUT", PRINT_FILE); }
  std::vector<std::string> data_file() { return records("DISPLAY.OUT", DATA_FILE); }
  std::vector<std::string> run_log() { return records("LOG", RUN_LOG); }

  TempDir dir;
  InDirectory here{dir.path()};
  MemoryIo run_io;
  std::unique_ptr<quorvan::Run> run = std::make_unique<quorvan::Run>();
  RecordingScreens screens;
  StationIds layout_ids{};
};

// The title that a map of the fixture carries, with words 9, 10 and 12
// replaced when given.
inline MapTitle fixture_title(const char* w9 = nullptr, const char* w10 = nullptr,
                              const char* w12 = nullptr) {
  MapTitle t;
  for (int w = 0; w < 4; ++w) t[static_cast<std::size_t>(w)] = numbered("TITLE ", w + 1);
  for (int w = 5; w <= 12; ++w) t[static_cast<std::size_t>(w - 1)] = numbered("WORD ", w);
  if (w9 != nullptr) t[8] = w9;
  if (w10 != nullptr) t[9] = w10;
  if (w12 != nullptr) t[11] = w12;
  return t;
}

inline std::string title_record(const MapTitle& t) {
  std::string s;
  for (const TitleWord& w : t) s += w.str();
  return s;
}

// Records that hold `part`.
inline std::size_t count_with(const std::vector<std::string>& records, const std::string& part) {
  std::size_t n = 0;
  for (const std::string& r : records) n += r.find(part) != std::string::npos ? 1 : 0;
  return n;
}

inline bool contains(const std::vector<std::string>& records, const std::string& r) {
  return std::find(records.begin(), records.end(), r) != records.end();
}

}  // namespace quorvan::testing
