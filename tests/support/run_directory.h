// Test support: a directory ready for a run of the program (the bundled map
// layout file and small input data sets that are valid files of their
// formats), and a run of a built program in it on scripted answers.
#pragma once

#include <cstdarg>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "tests/support/process.h"
#include "tests/support/temp_dir.h"

namespace quorvan::testing {

// One record of a data file, ended by CR LF.
[[gnu::format(printf, 1, 2)]] inline std::string record(const char* format, ...) {
  char line[1100];
  std::va_list values;
  va_start(values, format);
  std::vsnprintf(line, sizeof line, format, values);
  va_end(values);
  return std::string(line) + "\r\n";
}

// Fields of `width` columns, `per_record` to a record, each value written
// with its decimal point.
inline std::string value_records(int count, int per_record, const char* field, double base) {
  std::string out;
  std::string line;
  for (int i = 0; i < count; ++i) {
    char cell[32];
    std::snprintf(cell, sizeof cell, field, base + 0.01 * (i % 50));
    line += cell;
    if ((i + 1) % per_record == 0 || i + 1 == count) {
      out += line + "\r\n";
      line.clear();
    }
  }
  return out;
}

// The four input files of one data set: <variable><code>ID.DAT and so on,
// 77 stations for temperature and 96 for precipitation, reconstructed years
// first_year to last_year.
inline void write_data_set(const std::filesystem::path& dir, char variable, std::string_view code,
                           std::string_view season, int first_year = 1900,
                           int last_year = 1963) {
  const int n = variable == 'T' ? 77 : 96;
  const std::string prefix = std::string(1, variable) + std::string(code);
  const std::string word(season);

  std::string ids = record("%c CALIB YEARS  %5d%5d  NO. YRS %5d%5d%-10s%-20s%-20s", variable, 1901,
                           1961, 61, n, "TEST", "SMALL DATA SET", "FOR THE DRIVER");
  std::string line;
  for (int j = 1; j <= n; ++j) {
    char id[32];
    std::snprintf(id, sizeof id, "ST%02d      ", j);
    line += id;
    if (j % 12 == 0 || j == n) {
      ids += line + "\r\n";
      line.clear();
    }
  }
  write_bytes(dir / (prefix + "ID.DAT"), ids);

  write_bytes(dir / (prefix + "MD.DAT"),
              value_records(n, 18, "%7.3f", 50.0) + value_records(n, 18, "%7.3f", 2.0));

  const int years = last_year - first_year + 1;
  std::string stats =
      record("STATS   %4d %4d %5d CHRON%3d STN %-9s", first_year, last_year, 12, n, "TESTSET") +
      record("  %-6s  RECONSTRUCTION STATISTICS", word.c_str()) + record("SMALL TEST SET") +
      record("NOT A REAL RECONSTRUCTION") + record("TEST SET");
  for (double base : {0.7, 0.4, 0.5, 0.0}) stats += value_records(n, 10, "%8.3f", base);
  write_bytes(dir / (prefix + "ST.DAT"), stats);

  std::string data =
      record("RECON   %4d %4d %5d CHRON%3d STN %9s", first_year, last_year, 12, n, "NORMAL") +
      record("  %-6s  NORMALISED VALUES", word.c_str()) + record("SMALL TEST SET") +
      record("NO. YEARS %4d", years) + record("%-80s", "(I4,16F6.2/(4X,16F6.2))");
  for (int y = first_year; y <= last_year; ++y) {
    std::string group = std::to_string(y);
    for (int j = 0; j < n; ++j) {
      char cell[16];
      std::snprintf(cell, sizeof cell, "%6.2f", ((y * 7 + j * 13) % 41 - 20) / 10.0);
      group += cell;
      if ((j + 1) % 16 == 0 || j + 1 == n) {
        data += group + "\r\n";
        group = "    ";
      }
    }
  }
  write_bytes(dir / (prefix + "RE.DAT"), data);
}

// Reconstructed years 1602 to 1699 only, before every period that the
// dialogue tests type or take by default: each of their maps is skipped
// with its run-log record and draws nothing, so that a run shows the
// dialogue alone.
struct MapsSkipped {};
inline constexpr MapsSkipped maps_skipped{};

// A fresh directory with the bundled TAPE71.DAT and the annual temperature
// data set.
class RunDirectory : public TempDir {
 public:
  RunDirectory() : RunDirectory(1900, 1963) {}
  explicit RunDirectory(MapsSkipped) : RunDirectory(1602, 1699) {}

 private:
  RunDirectory(int first_year, int last_year) {
    std::filesystem::copy_file(std::filesystem::path(QUORVAN_SOURCE_DIR) / "data" / "TAPE71.DAT",
                               *this / "TAPE71.DAT");
    write_data_set(path(), 'T', "AN", "ANNUAL", first_year, last_year);
  }
};

// Runs a built program in `dir` on `answers`, one line each, with no screen
// and no drive or command-interpreter settings of the caller's.
inline ProcessResult run_in(const std::filesystem::path& dir, const std::string& program,
                            const std::string& answers, ProcessOptions options = {}) {
  options.cwd = dir;
  options.env.emplace("QUORVAN_SCREEN", "none");
  for (const char* name : {"COMSPEC", "QUORVAN_DRIVE_A", "QUORVAN_DRIVE_B", "QUORVAN_DRIVE_C"})
    options.unset_env.emplace_back(name);
  return run_process(program, {}, answers, options);
}

}  // namespace quorvan::testing
