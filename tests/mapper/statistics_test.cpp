/*
 * Checks the station statistics against values worked out by hand: AVERAGE for means and
 * deviations over chosen years, COMPT for t values from one or two such sets, and SIGT95 for the
 * limit at given degrees of freedom. Many cases exist to pin down where results are rounded to 32
 * bits, so they compare exactly and their inputs are chosen to come out differently under other
 * rounding. Output arrays are filled with marker values before a call, which shows what the
 * routines leave alone. COMPT also writes to its callers' deviations, so those are checked after
 * the call too.
 */
#include "mapper/statistics/statistics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace quorvan {
namespace {

// Put into output arrays before a call. Finding it afterwards means the routine didn't write
// there.
constexpr float kUntouched = -7.0F;
// Spoils any arithmetic it enters, so a finite result proves that the value was not used.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

using Elements = std::vector<std::pair<std::int32_t, std::int32_t>>;  // first year, years

// Takes the root in extended precision and rounds once, at the end, as the exact comparisons need.
float rounded_sqrt(long double v) { return static_cast<float>(std::sqrt(v)); }

// Holds a matrix with a hundred years of data, 1900 to 1999, and calls AVERAGE on it. Results stay
// in the members for the test to inspect.
class AverageTest : public ::testing::Test {
 protected:
  static constexpr std::int32_t kFirst = 1900;
  static constexpr std::int32_t kLast = 1999;

  AverageTest() {
    avg.fill(kUntouched);
    sd.fill(kUntouched);
  }

  void set(std::int32_t station, std::int32_t year, float v) {
    // Rows count from 1 at kFirst, so 1930 is row 31.
    recon.at(year - kFirst + 1, station) = v;
  }
  // Station 1 holds `values` in the years from kFirst on.
  void set_years(const std::vector<float>& values) {
    for (std::size_t i = 0; i < values.size(); ++i) {
      set(1, kFirst + static_cast<std::int32_t>(i), values[i]);
    }
  }
  void run(const Elements& elements, std::int32_t nosta = 1, std::int32_t first = kFirst,
           std::int32_t last = kLast) {
    // The fixed arrays hold MAXELEM entries; a test must not pass more elements than that. Unused
    // entries stay zero.
    std::array<std::int32_t, MAXELEM> start{};
    std::array<std::int32_t, MAXELEM> len{};
    for (std::size_t k = 0; k < elements.size(); ++k) {
      start[k] = elements[k].first;
      len[k] = elements[k].second;
    }
    AVERAGE(recon, MAXYRS, nosta, first, last, start, len,
            static_cast<std::int32_t>(elements.size()), avg, sd, nyears, ierror);
  }

  Recon recon;
  StationVector avg;
  StationVector sd;
  // Neither a possible count nor an error code the tests expect, so an output that was not set is
  // recognised.
  std::int32_t nyears = -99;
  std::int32_t ierror = -99;
};

TEST_F(AverageTest, OverlappingElementsCountTwice) {
  for (std::int32_t y = 1930; y <= 1932; ++y) {
    set(1, y, static_cast<float>(y - 1929));         // 1, 2, 3
    set(2, y, static_cast<float>(10 * (y - 1929)));  // 10, 20, 30
  }
  // The elements cover 1930 to 1932 and 1931 to 1932, so two of the years enter the sums twice and
  // the count is 5, not 3.
  run({{1930, 3}, {1931, 2}}, 2);
  ASSERT_EQ(ierror, 0);
  EXPECT_EQ(nyears, 5);
  // Years 1..3 plus 2, 3 again: sum 11, sum of squares 27.
  EXPECT_FLOAT_EQ(avg[0], 2.2F);
  EXPECT_FLOAT_EQ(sd[0], std::sqrt(0.7F));  // (27 - 5 x 2.2^2) / 4
  EXPECT_FLOAT_EQ(avg[1], 22.0F);
  EXPECT_FLOAT_EQ(sd[1], std::sqrt(70.0F));
  // The third station lies beyond the two asked for.
  EXPECT_EQ(avg[2], kUntouched);
}

// Each row is sensitive to one rounding point: done in extended precision
// throughout, its mean or its deviation would come out different.
TEST_F(AverageTest, RoundsWhereThe32BitVariablesStore) {
  // The 1 has to come first, so that each later square meets a sum that is already 1. The small
  // values alternate in sign and cancel, which leaves the plain sum at exactly 1 as well. Kept,
  // the sixteen squares would add 2^-20.
  std::vector<float> lost_squares{1.0F};
  for (int i = 0; i < 16; ++i) lost_squares.push_back(i % 2 == 0 ? 0x1p-12F : -0x1p-12F);
  struct Row {
    std::string what;
    std::vector<float> values;
    float mean;
    float sd;
  };
  // With a sum and a sum of squares of 1, three values give (1 - 1/3) / 2 = 1/3 under the root and
  // seventeen give (1 - 1/17) / 16 = 1/17. The last row has sum 4 and squares 6: (6 - 16/3) / 2 =
  // 1/3.
  const std::vector<Row> rows = {
      // 1 + 2^-24 rounds back to 1, so both small values are lost from the sum.
      {"sum rounded per addition", {1.0F, 0x1p-24F, 0x1p-24F}, 1.0F / 3.0F,
       rounded_sqrt(1.0L / 3)},
      // Each square 2^-24 is lost against 1, so the sum of squares stays 1.
      {"squares rounded per addition", lost_squares, 1.0F / 17.0F, rounded_sqrt(1.0L / 17)},
      // Exact sums; the rounded mean 4/3 would move the deviation by 2 ulps.
      {"deviation from the unrounded mean", {1.0F, 1.0F, 2.0F}, 4.0F / 3.0F,
       rounded_sqrt(1.0L / 3)},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    set_years(r.values);
    // The element covers just this row's values, so years left in the matrix by a longer earlier
    // row are not read.
    run({{kFirst, static_cast<std::int32_t>(r.values.size())}});
    ASSERT_EQ(ierror, 0);
    EXPECT_EQ(avg[0], r.mean);
    EXPECT_EQ(sd[0], r.sd);
  }
}

TEST_F(AverageTest, NoSpreadGivesZeroDeviation) {
  // 0.3^2 rounds down to 32 bits and 0.1^2 up: the same year twice leaves a
  // quantity under the root of either sign.
  const auto square = [](float x) { return static_cast<long double>(x) * x; };
  // Guards the premise of the first two rows: the two squares really do round in opposite
  // directions.
  ASSERT_LT(static_cast<float>(square(0.3F)), square(0.3F));
  ASSERT_GT(static_cast<float>(square(0.1F)), square(0.1F));
  struct Row {
    std::string what;
    std::vector<float> values;
    Elements elements;
    std::int32_t nyears;
    float mean;
  };
  const std::vector<Row> rows = {
      {"same year twice, square rounded down", {0.3F}, {{kFirst, 1}, {kFirst, 1}}, 2, 0.3F},
      {"same year twice, square rounded up", {0.1F}, {{kFirst, 1}, {kFirst, 1}}, 2, 0.1F},
      {"three equal years", {0.1F, 0.1F, 0.1F}, {{kFirst, 3}}, 3, 0.1F},
      {"all zero", {0.0F, 0.0F}, {{kFirst, 2}}, 2, 0.0F},
      // The sum rounds up to 2 + 2^-21, leaving about -2^-22 under the root.
      {"neighbouring values", {1.0F + 0x1p-23F, 1.0F + 0x1p-22F}, {{kFirst, 2}}, 2,
       1.0F + 0x1p-22F},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    set_years(r.values);
    run(r.elements);
    ASSERT_EQ(ierror, 0);
    EXPECT_EQ(nyears, r.nyears);
    EXPECT_EQ(avg[0], r.mean);
    // A root of a small negative quantity would be NaN, and a small positive one would leave a
    // tiny deviation; both fail this exact comparison.
    EXPECT_EQ(sd[0], 0.0F);
  }
}

TEST_F(AverageTest, YearOutsideDataNamesFirstSuchYearInElementOrder) {
  struct Row {
    std::string what;
    Elements elements;
    std::int32_t ierror;
  };
  // The error is the offending year with its sign changed. 1995 with 6 years runs to 2000, one
  // past the data, hence -2000. The two middle rows hold the same elements in opposite order: the
  // first element in the list decides, not the year furthest out.
  const std::vector<Row> rows = {
      {"last year one past the data", {{1995, 6}}, -2000},
      {"year before the data", {{1899, 2}}, -1899},
      {"later element further out", {{1990, 20}, {1850, 1}}, -2000},
      {"earlier element further out", {{1850, 1}, {1990, 20}}, -1850},
      {"after good elements", {{1950, 5}, {1900, 1}, {2010, 1}}, -2010},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    avg.fill(kUntouched);
    sd.fill(kUntouched);
    run(r.elements, 3);
    EXPECT_EQ(ierror, r.ierror);
    // Starts at the second station; nothing is asserted about what the first one holds after the
    // error.
    for (std::size_t j = 1; j < 3; ++j) {
      EXPECT_EQ(avg[j], kUntouched);
      EXPECT_EQ(sd[j], kUntouched);
    }
  }
}

TEST_F(AverageTest, SpanBeyondMatrixSetsNothing) {
  set(1, 1901, 2.0F);
  // Both end years count, so this span is MAXYRS + 1 years, one more than fits. Unlike a bad year,
  // it is reported as plain 1 and the year count is not set either.
  run({{1900, 2}}, 1, 1600, 1600 + MAXYRS);
  EXPECT_EQ(ierror, 1);
  EXPECT_EQ(nyears, -99);
  EXPECT_EQ(avg[0], kUntouched);
  EXPECT_EQ(sd[0], kUntouched);

  run({{1900, 2}}, 1, 1600, 1600 + MAXYRS - 1);  // exactly the matrix
  EXPECT_EQ(ierror, 0);
  EXPECT_EQ(nyears, 2);
}

// The pooled t value written out in double, for comparison.
double pooled_t(int n1, int n2, double a1, double a2, double s1, double s2, double e1,
                double e2) {
  // Each set's variance is its deviation squared plus its error squared, weighted by its years
  // less one.
  const double v =
      ((s1 * s1 + e1 * e1) * (n1 - 1) + (s2 * s2 + e2 * e2) * (n2 - 1)) / (n1 + n2 - 2);
  return (a1 - a2) / std::sqrt(v * (1.0 / n1 + 1.0 / n2));
}

// Arguments for one COMPT call, with each input set to 1 so that a test states just the values it
// cares about. COMPT may change s1 and s2, and a second run on the same object starts from the
// changed values.
struct ComptCall {
  ComptCall() {
    for (StationVector* v : {&a1, &a2, &s1, &s2, &e1, &e2}) v->fill(1.0F);
    tval.fill(kUntouched);
    iflag.fill(99);
  }
  void run(std::int32_t nosta, std::int32_t n1, std::int32_t n2) {
    COMPT(a1, a2, s1, s2, e1, e2, nosta, n1, n2, tval, iflag);
  }
  StationVector a1, a2, s1, s2, e1, e2, tval;
  StationFlags iflag;
};

TEST(Compt, TooFewYearsGiveZeroAndMinusOne) {
  const std::vector<std::pair<std::int32_t, std::int32_t>> cases = {
      {1, 1}, {0, 1}, {1, 0}, {0, 0}};
  for (const auto& [n1, n2] : cases) {
    SCOPED_TRACE(testing::Message() << "N1 " << n1 << " N2 " << n2);
    ComptCall c;
    // Values that would be raised to the 0.005 floor in a normal call. They have to survive here,
    // since with too few years nothing is computed.
    c.s1.fill(0.0F);
    c.s2.fill(-1.0F);
    c.run(3, n1, n2);
    for (std::size_t j = 0; j < 3; ++j) {
      EXPECT_EQ(c.tval[j], 0.0F);
      EXPECT_EQ(c.iflag[j], -1);
      EXPECT_EQ(c.s1[j], 0.0F);
      EXPECT_EQ(c.s2[j], -1.0F);
    }
    EXPECT_EQ(c.tval[3], kUntouched);
    EXPECT_EQ(c.iflag[3], 99);
  }
}

TEST(Compt, OneSampleReadsOnlyItsOwnSet) {
  {
    SCOPED_TRACE("set 1: N1 5, N2 0");
    ComptCall c;
    // With no years in set 2, its mean and error must not enter the result. Its zero deviation
    // must also stay zero, because the floor applies just to a set that is in use.
    c.a2.fill(kNaN);
    c.s2.fill(0.0F);
    c.e2.fill(kNaN);
    c.a1[0] = 1.0F, c.s1[0] = 3.0F, c.e1[0] = 4.0F;   // V 25
    c.a1[1] = -2.0F, c.s1[1] = 4.0F, c.e1[1] = 3.0F;
    c.run(2, 5, 0);
    EXPECT_FLOAT_EQ(c.tval[0], 1.0F / std::sqrt(5.0F));  // 1 / sqrt(25 / 5)
    EXPECT_FLOAT_EQ(c.tval[1], -2.0F / std::sqrt(5.0F));
    EXPECT_EQ(c.iflag[0], 0);
    EXPECT_EQ(c.iflag[1], 0);
    EXPECT_EQ(c.s2[0], 0.0F);
  }
  {
    SCOPED_TRACE("set 2: N1 0, N2 4");
    ComptCall c;
    c.a1.fill(kNaN);
    c.s1.fill(0.0F);
    c.e1.fill(kNaN);
    c.a2[0] = 1.0F, c.s2[0] = 3.0F, c.e2[0] = 4.0F;
    c.run(1, 0, 4);
    // The variance is again 9 + 16 = 25, over 4 years: 1 / 2.5.
    EXPECT_FLOAT_EQ(c.tval[0], 0.4F);  // 1 / sqrt(25 / 4)
    EXPECT_EQ(c.iflag[0], 0);
    EXPECT_EQ(c.s1[0], 0.0F);
  }
}

TEST(Compt, TwoSamplePooled) {
  struct Row {
    std::int32_t n1, n2;
    float a1, a2, s1, s2, e1, e2;
  };
  const std::vector<Row> rows = {
      {10, 20, 0.5F, -0.25F, 1.0F, 0.8F, 0.3F, 0.3F},
      {20, 10, -0.25F, 0.5F, 0.8F, 1.0F, 0.3F, 0.3F},  // sets swapped: t negated
      {2, 3, 1.5F, 0.5F, 0.7F, 1.2F, 0.4F, 0.2F},
      // One year in set 2 adds nothing to V; the factor is 1/5 + 1.
      {5, 1, 2.0F, -1.0F, 3.0F, 100.0F, 4.0F, 50.0F},
      {1, 5, -1.0F, 2.0F, 100.0F, 3.0F, 50.0F, 4.0F},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "N1 " << r.n1 << " N2 " << r.n2);
    ComptCall c;
    c.a1[0] = r.a1, c.a2[0] = r.a2, c.s1[0] = r.s1, c.s2[0] = r.s2;
    c.e1[0] = r.e1, c.e2[0] = r.e2;
    c.run(1, r.n1, r.n2);
    const double want = pooled_t(r.n1, r.n2, r.a1, r.a2, r.s1, r.s2, r.e1, r.e2);
    // The reference is worked in double and COMPT stores in 32 bits, so the tolerance is relative.
    EXPECT_NEAR(c.tval[0], want, 1e-6 * std::fabs(want));
    EXPECT_EQ(c.iflag[0], 0);
  }
  ComptCall c;
  c.a1[0] = 2.0F, c.a2[0] = -1.0F, c.s1[0] = 3.0F, c.e1[0] = 4.0F;
  c.run(1, 5, 1);
  // The single year has weight 0, so V is 25 x 4 / 4 = 25, and the factor is 1/5 + 1 = 1.2.
  EXPECT_FLOAT_EQ(c.tval[0], 3.0F / std::sqrt(30.0F));  // 3 / sqrt(25 x 1.2)
}

TEST(Compt, NonPositiveDeviationBecomesFloorInCallersArrays) {
  struct Row {
    std::int32_t n1, n2;
    float s1_after, s2_after;
    float t;
  };
  // A1 = A2 = 1, E = 0: the t value rests on the 0.005 alone.
  const std::vector<Row> rows = {
      {2, 2, 0.005F, 0.005F, 0.0F},
      {5, 0, 0.005F, 0.0F, std::sqrt(5.0F) / 0.005F},
      {0, 5, 0.0F, 0.005F, std::sqrt(5.0F) / 0.005F},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "N1 " << r.n1 << " N2 " << r.n2);
    ComptCall c;
    c.s1.fill(0.0F);
    c.s2.fill(0.0F);
    c.e1.fill(0.0F);
    c.e2.fill(0.0F);
    c.run(2, r.n1, r.n2);
    EXPECT_EQ(c.s1[0], r.s1_after);
    EXPECT_EQ(c.s2[0], r.s2_after);
    EXPECT_FLOAT_EQ(c.tval[0], r.t);
    EXPECT_EQ(c.iflag[0], 0);
    EXPECT_EQ(c.s1[2], 0.0F);  // beyond NOSTA
  }
  ComptCall c;
  // Both a zero and a negative deviation are raised to 0.005. The factor 1/2 + 1/2 is 1, so t is
  // the difference 1 over 0.005.
  c.a1[0] = 1.0F, c.a2[0] = 0.0F, c.s1[0] = 0.0F, c.s2[0] = -1.0F;
  c.e1[0] = 0.0F, c.e2[0] = 0.0F;
  c.run(1, 2, 2);
  EXPECT_EQ(c.s2[0], 0.005F);
  EXPECT_EQ(c.tval[0], static_cast<float>(1.0L / 0.005F));  // 200
}

TEST(Compt, VarianceZeroIn32BitsGivesHugeT) {
  // 1e-25 is kept as it is positive; its square, 1e-50, is zero only once it
  // is rounded to 32 bits.
  ComptCall c;
  c.s1.fill(1e-25F);
  c.s2.fill(1e-25F);
  c.e1.fill(0.0F);
  c.e2.fill(0.0F);
  // The second station keeps a normal variance, which shows that the flag is set per station and
  // not for the call.
  c.s1[1] = 1.0F;
  for (const auto& [n1, n2] : std::vector<std::pair<std::int32_t, std::int32_t>>{{5, 0}, {3, 3}}) {
    SCOPED_TRACE(testing::Message() << "N1 " << n1 << " N2 " << n2);
    c.run(2, n1, n2);
    // In the {3, 3} pass both means are 1, so the large value is given even where the difference
    // is zero.
    EXPECT_EQ(c.tval[0], 1.0E8F);
    EXPECT_EQ(c.iflag[0], 1);
    EXPECT_EQ(c.iflag[1], 0);
    EXPECT_EQ(c.s1[0], 1e-25F);
  }
}

TEST(Compt, RoundsFactorsAndDifferenceTo32Bits) {
  // The factors as they stand after each step is stored in 32 bits: 1/3 and 1/5 rounded singly,
  // then their sum rounded once more.
  const float third = static_cast<float>(1.0L / 3);
  const float fifth = static_cast<float>(1.0L / 5);
  const float factor = static_cast<float>(static_cast<long double>(third) + fifth);
  struct Row {
    std::string what;
    std::int32_t n1, n2;
    float s;  // both sets, with E 0: V = s^2
    float a1, a2;
    float want;
    float unrounded;
  };
  // Each row gives the result with the intermediate value rounded and the one without. The means
  // are picked a few units above 1 so that the two differ in the last bits.
  const std::vector<Row> rows = {
      // Factor 1: t = (A1 - A2) / 3, and 1 - 2^-26 rounds to 1.
      {"difference", 2, 2, 3.0F, 1.0F, 0x1p-26F, 1.0F / 3.0F,
       static_cast<float>((1.0L - 0x1p-26L) / 3)},
      {"sum of factors", 3, 5, 1.0F, 1.0F + 0x3p-23F, 0.0F,
       static_cast<float>((1.0L + 0x3p-23L) / std::sqrt(static_cast<long double>(factor))),
       static_cast<float>((1.0L + 0x3p-23L) /
                          std::sqrt(static_cast<long double>(third) + fifth))},
      {"factor of one sample", 3, 0, 1.0F, 1.0F + 0x6p-23F, 0.0F,
       static_cast<float>((1.0L + 0x6p-23L) / std::sqrt(static_cast<long double>(third))),
       static_cast<float>((1.0L + 0x6p-23L) * std::sqrt(3.0L))},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    // Without this a row whose two values agree would pass and prove nothing.
    ASSERT_NE(r.want, r.unrounded);
    ComptCall c;
    c.s1.fill(r.s);
    c.s2.fill(r.s);
    c.e1.fill(0.0F);
    c.e2.fill(0.0F);
    c.a1[0] = r.a1;
    c.a2[0] = r.a2;
    c.run(1, r.n1, r.n2);
    EXPECT_EQ(c.tval[0], r.want);
  }
}

TEST(Sigt95, TableAndInterpolation) {
  // Between table entries the value is linear. 35 lies halfway from 30 to 40, giving (1.697 +
  // 1.684) / 2 = 1.6905; 150 lies 30/80 of the way from 120 to 200, giving 1.658 - 0.375 x 0.005 =
  // 1.656125. From 501 on the value is constant at 1.645.
  const std::vector<std::pair<std::int32_t, float>> rows = {
      {1, 6.314F},    {2, 2.920F},     {10, 1.812F},  {29, 1.699F},  {30, 1.697F},
      {31, 1.6957F},  {35, 1.6905F},   {40, 1.684F},
      {45, 1.680F},  // only with the 32-bit 0.1
      {50, 1.676F},   {60, 1.671F},    {70, 1.6675F}, {80, 1.664F},
      {86, 1.6628F},  // only with the 32-bit 0.05
      {100, 1.660F},  {120, 1.658F},   {150, 1.656125F}, {200, 1.653F},
      {350, 1.6505F}, {500, 1.648F},   {501, 1.645F}, {10000, 1.645F},
  };
  for (const auto& [ndf, want] : rows) {
    EXPECT_EQ(SIGT95(ndf), want) << "NDF " << ndf;
  }
}

TEST(Sigt95, NoDegreesOfFreedomIsNeverSignificant) {
  // No finite t value exceeds infinity, so a test against this limit can't report significance.
  EXPECT_EQ(SIGT95(0), std::numeric_limits<float>::infinity());
  EXPECT_EQ(SIGT95(-3), std::numeric_limits<float>::infinity());
}

}  // namespace
}  // namespace quorvan
