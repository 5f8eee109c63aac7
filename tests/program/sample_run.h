// End-to-end runs of the built quorvan on the bundled sample data: a run
// directory, the answers of a typed map, and a walk through the records of
// its print and data files.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/print_file.h"
#include "tests/support/regex.h"
#include "tests/support/run_directory.h"
#include "tests/support/temp_dir.h"

namespace quorvan::testing {

namespace fs = std::filesystem;
using Records = std::vector<std::string>;

inline const fs::path sample = fs::path(QUORVAN_SOURCE_DIR) / "data";
inline const std::string FF = "\f";

// A directory holding the map layout and one data set, the annual
// temperature set unless named by its prefix, which drive C reads from the
// current directory.
class SampleDirectory : public TempDir {
 public:
  explicit SampleDirectory(const std::string& set = "TAN") {
    fs::copy_file(sample / "TAPE71.DAT", *this / "TAPE71.DAT");
    for (const char* file : {"ID.DAT", "MD.DAT", "ST.DAT", "RE.DAT"})
      fs::copy_file(sample / (set + file), *this / (set + file));
  }
};

inline std::string blanks(std::size_t n) { return std::string(n, ' '); }

// A typed map: its count and elements, title, save answer, no screen maps,
// and the contour dialogue's defaults.
inline std::string typed_map(const std::vector<std::string>& elements, const std::string& title,
                             const std::string& save = "n\n") {
  std::string a = std::to_string(elements.size()) + "\n";
  for (const std::string& e : elements) a += e + "\n";
  return a + title + "\n" + save + "n\n\n\n";
}

inline std::string title_words(const std::string& title, const std::string& word5,
                               const std::string& words9_10 = " DEG C    ANOMALY   ",
                               const std::string& word12 = blanks(10)) {
  return title + blanks(40 - title.size()) + word5 + " RECON 65CHRN ANNUAL TEMP-77  " + words9_10 +
         " SYNTHETIC" + word12;
}

// The minimum and maximum that the contour dialogues of the run showed, as
// the print file writes them.
inline std::vector<std::pair<std::string, std::string>> ranges(const std::string& console) {
  const std::regex shown("The maximum is +(-?[0-9.]+)\r\nThe minimun is +(-?[0-9.]+)\r\n");
  std::vector<std::pair<std::string, std::string>> r;
  for (auto m = std::sregex_iterator(console.begin(), console.end(), shown);
       m != std::sregex_iterator(); ++m) {
    const auto f72 = [](std::string s) { return blanks(7 - s.size()) + s; };
    r.emplace_back(f72((*m)[2]), f72((*m)[1]));
  }
  return r;
}

// Walks a file's records in order.
class Walk {
 public:
  explicit Walk(Records r) : r_(std::move(r)) {}
  const std::string& next() {
    static const std::string past_end = "<past the end>";
    return at_ < r_.size() ? r_[at_++] : (++at_, past_end);
  }
  void exact(const Records& expected) {
    for (const std::string& e : expected) EXPECT_EQ(next(), e) << "record " << at_;
  }
  // A printed station map: credit, title, the 50 map lines; returns the
  // number of significance marks on it.
  int printed_map(const std::string& title) {
    exact({blanks(20) +
               "RECONSTRUCTIONS FROM THE QUORVAN SAMPLE DATA SET GENERATOR (SYNTHETIC VALUES)",
           "", blanks(10) + title, ""});
    int marks = 0;
    for (int line = 1; line <= 50; ++line) {
      const std::string& r = next();
      EXPECT_EQ(r.size(), 105U) << "record " << at_;
      EXPECT_EQ(r.substr(0, 10), blanks(10)) << "record " << at_;
      marks += static_cast<int>(std::count(r.begin(), r.end(), '*'));
    }
    return marks;
  }
  // A paper contour map: its legend, an empty record, the 50 map lines.
  void contour_map() {
    EXPECT_EQ(next().substr(0, 16), blanks(10) + "BLANK<") << "record " << at_;
    EXPECT_EQ(next(), "");
    for (int line = 1; line <= 50; ++line) {
      const std::string& r = next();
      EXPECT_EQ(r.size(), 105U) << "record " << at_;
      EXPECT_EQ(r.substr(0, 10), blanks(10)) << "record " << at_;
    }
  }
  // The data file's values of 77 stations: 11 records of 7, then 8 blanks.
  void values_of_77() {
    const std::regex seven("        ( {1,3}-?[0-9]{1,3}\\.[0-9]{6}){7}");
    for (int k = 1; k <= 11; ++k) EXPECT_TRUE(std::regex_match(next(), seven)) << "record " << at_;
    EXPECT_EQ(next(), blanks(8));
  }
  void at_end() { EXPECT_EQ(at_, r_.size()); }

 private:
  Records r_;
  std::size_t at_ = 0;
};

inline std::string summary(int nsig) {
  char pct[8];
  std::snprintf(pct, sizeof pct, "%5.1f", static_cast<double>(nsig) / 77.0 * 100.0);
  char n[4];
  std::snprintf(n, sizeof n, "%3d", nsig);
  return blanks(30) + n + " STATIONS WITH SIGNIFICANT T VALUES(" + pct +
         " PERCENT OF ALL STATIONS )";
}

}  // namespace quorvan::testing
