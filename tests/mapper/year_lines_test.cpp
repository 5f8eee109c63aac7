/*
 * Checks how periods given as a start year and a length are packed into a list of years, and how
 * such lists are printed. The YearList tests call build_year_list and compare the entries and
 * their count. The YearLinesTest cases write a YearLines value to a file and compare the records
 * read back. Both sides share one packing: a positive entry is a year, and a negated entry closes
 * the span opened by the year before it, so 1930, -1959 prints as 1930-1959.
 */
#include "mapper/maps/year_lines.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "io/statements.h"
#include "mapper/unit_numbers.h"
#include "tests/support/memory_console.h"
#include "tests/support/print_file.h"
#include "tests/support/temp_dir.h"

namespace quorvan {
namespace {

using testing::InDirectory;
using testing::MemoryIo;
using testing::read_bytes;
using testing::records_of;
using testing::TempDir;
using Records = std::vector<std::string>;

MapElements elements(const std::vector<std::pair<int, int>>& periods) {
  MapElements e;
  e.NSUB = static_cast<std::int32_t>(periods.size());
  // The copy stops at the end of YRSTART, while NSUB keeps the number of periods asked for.
  for (std::size_t i = 0; i < periods.size() && i < e.YRSTART.size(); ++i) {
    e.YRSTART[i] = periods[i].first;
    e.YRLEN[i] = periods[i].second;
  }
  return e;
}

TEST(YearList, FirstYearsThenNegatedLastYearsOfLongerElements) {
  struct Case {
    std::vector<std::pair<int, int>> periods;
    std::vector<std::int32_t> list;
  };
  // The last year is start plus length minus one: 1930 with 30 years gives -1959. A length of 1 or
  // 0 leaves the start year alone. Elements keep their order and repeats are not merged, as 1961,
  // 1930, 1961 shows.
  const Case cases[] = {
      {{{1930, 30}, {1961, 1}}, {1930, -1959, 1961}},
      {{{1950, 1}}, {1950}},
      {{{1950, 2}}, {1950, -1951}},
      {{{1961, 1}, {1930, 1}, {1961, 1}}, {1961, 1930, 1961}},
      {{{1950, 0}}, {1950}},
  };
  for (const Case& c : cases) {
    YearList list{};
    std::int32_t n = -1;
    EXPECT_TRUE(build_year_list(elements(c.periods), list, n));
    EXPECT_EQ(std::vector<std::int32_t>(list.begin(), list.begin() + n), c.list);
  }
}

TEST(YearList, FiftyLongElementsFillItAndMoreAreRefused) {
  YearList list{};
  std::int32_t n = 0;
  // Each of the 50 elements takes two entries, 1900 and -1909, which makes 100 and uses the list
  // to its last slot.
  MapElements e = elements(std::vector<std::pair<int, int>>(50, {1900, 10}));
  EXPECT_TRUE(build_year_list(e, list, n));
  EXPECT_EQ(n, MAXYRLIST);
  EXPECT_EQ(list.back(), -1909);
  // A count beyond the element list, as a hand-edited selected-years file
  // can give: the list is not written past its end.
  e.NSUB = 60;
  EXPECT_FALSE(build_year_list(e, list, n));
  // After a refusal the count is still the capacity of the list, so a caller that reads n entries
  // stays inside it.
  EXPECT_EQ(n, MAXYRLIST);
}

class YearLinesTest : public ::testing::Test {
 protected:
  // Runs once per case in the same directory, so the file of the previous case is removed before
  // LINES is opened as a new one. The unit is closed before the bytes are read back, so that the
  // records are complete on disk.
  Records lines(const YearLines& y) {
    std::filesystem::remove("LINES");
    io::open(DATA_FILE, "LINES", io::Status::new_file);
    write_year_lines(DATA_FILE, y);
    io::close(DATA_FILE);
    return records_of(read_bytes("LINES"));
  }
  // `here` is built from dir.path(), so `dir` has to be declared before it; destruction runs in
  // reverse and ends `here` while the directory still exists.
  TempDir dir;
  InDirectory here{dir.path()};
  MemoryIo run_io;
};

std::vector<std::int32_t> years(int n) {
  std::vector<std::int32_t> v;
  for (int i = 0; i < n; ++i) v.push_back(1900 + i);
  return v;
}

// Each entry brings its own leading space: entries(14, 3) gives " 1914 1915 1916".
std::string entries(int from, int n) {
  std::string s;
  for (int i = from; i < from + n; ++i) s += " " + std::to_string(1900 + i);
  return s;
}

TEST_F(YearLinesTest, EachLineKeepsItsColumnsAndContinuationRecords) {
  using K = YearLines::Kind;
  const std::vector<std::int32_t> two = {1930, -1959};
  const std::vector<std::int32_t> v14 = years(14), v16 = years(16), v17 = years(17);
  const std::vector<std::int32_t> v3 = {1900, -1928, 1961};
  struct Case {
    const char* name;
    YearLines y;
    Records expected;
  };
  // An averaged line holds 14 entries and is followed by a second record even when nothing is left
  // over, then just 29 blanks. The first line of a difference holds 16 entries and also gets a
  // blank record when exactly full, but a short list such as 1930-1959 gets none. The list after
  // MINUS BASE MAP OF breaks after 14 entries, so 17 entries put 1914 to 1916 on the next record.
  const Case cases[] = {
      {"none", {K::none, 30, two, 0, {}}, {}},
      {"mapped", {K::mapped, 30, two, 0, {}},
       {std::string(19, ' ') + "  30 YEARS MAPPED: 1930-1959"}},
      {"averaged, 14 entries", {K::averaged, 14, v14, 0, {}},
       {std::string(19, ' ') + "  14 YEARS AVERAGED:" + entries(0, 14), std::string(29, ' ')}},
      {"averaged, 17 entries", {K::averaged, 17, v17, 0, {}},
       {std::string(19, ' ') + "  17 YEARS AVERAGED:" + entries(0, 14),
        std::string(29, ' ') + entries(14, 3)}},
      {"difference, 16 entries", {K::difference, 16, v16, 31, v3},
       {std::string(18, ' ') + "  16 YEARS:" + entries(0, 16), std::string(29, ' '), "",
        std::string(18, ' ') + "MINUS BASE MAP OF   31 YEARS: 1900-1928 1961"}},
      {"difference, 17 BASE entries", {K::difference, 2, two, 17, v17},
       {std::string(18, ' ') + "   2 YEARS: 1930-1959", "",
        std::string(18, ' ') + "MINUS BASE MAP OF   17 YEARS:" + entries(0, 14),
        std::string(27, ' ') + entries(14, 3)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(lines(c.y), c.expected);
  }
}

}  // namespace
}  // namespace quorvan
