/*
 * Checks how CONVERT turns normalised station values into departures, full values or percents of
 * the mean, in the stored units or in metric ones. Each test fills a ConvertCall, may override its
 * fields, calls run() and then reads conv and ierror. The tables cover the ordinary forms,
 * requests that are refused whole, percents that are converted but reported, and results that hang
 * on a single rounding to 32 bits.
 */
#include "mapper/statistics/conversion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace quorvan {
namespace {

// No expected result equals this, so a slot still holding it was not written.
constexpr float kUntouched = -7.0F;

struct Station {
  float z;  // normalised value
  float m;  // calibration mean
  float s;  // calibration standard deviation
};

// Owns every argument of one CONVERT call. The fields stay open so that a test can change the
// column size or station count between construction and run(); the constructor itself sets the
// count from the list, which must fit a StationVector.
struct ConvertCall {
  ConvertCall(char var, Flag metric, float formout, const std::vector<Station>& stations)
      : tclivar(var), metric(metric), formout(formout) {
    conv.fill(kUntouched);
    for (std::size_t j = 0; j < stations.size(); ++j) {
      valin[j] = stations[j].z;
      xmean[j] = stations[j].m;
      xsd[j] = stations[j].s;
    }
    nosta = static_cast<std::int32_t>(stations.size());
  }
  void run() {
    CONVERT(valin, nrowc, nosta, xmean, xsd, tclivar, metric, formout, conv, ierror);
  }
  char tclivar;
  Flag metric;
  float formout;
  std::int32_t nrowc = NROWC;
  std::int32_t nosta = 0;
  StationVector valin{}, xmean{}, xsd{}, conv{};
  // Differs from each code the tests expect, so even a plain 0 has to be set by the call.
  std::int32_t ierror = -99;
};

TEST(Convert, ResultsByForm) {
  struct Row {
    char var;
    Flag metric;
    // The sign picks the form: 0 gives the departure z * s, above 0 adds the mean, below 0 gives
    // percent of the mean. The size does not matter, as the rows with 2.5 and -0.5 show.
    float formout;
    Station st;
    float want;
  };
  const Station t{1.0F, 50.0F, 2.0F};
  // Departure -1 * 2 = -2 inches, so the value is 8 inches or 203.2 mm, and 80 percent of the
  // mean. For r_low the departure is held at -10, which makes both value and percent 0.
  const Station r{-1.0F, 10.0F, 2.0F};
  const Station r_low{-6.0F, 10.0F, 2.0F};  // departure -12 inches, below -m
  const std::vector<Row> rows = {
      {'T', Flag::no, 0.0F, t, 2.0F},
      {'T', Flag::no, 1.0F, t, 52.0F},
      {'T', Flag::yes, 0.0F, t, 10.0F / 9.0F},             // no offset on a departure
      {'T', Flag::yes, 1.0F, t, (52.0F - 32.0F) * 5 / 9},  // 11.111 degrees C
      // Temperatures are never limited: -20 lies below minus the mean.
      {'T', Flag::no, 0.0F, {-10.0F, 10.0F, 2.0F}, -20.0F},
      {'T', Flag::no, 1.0F, {-10.0F, 10.0F, 2.0F}, -10.0F},
      {'T', Flag::yes, 0.0F, {-10.0F, 10.0F, 2.0F}, -100.0F / 9.0F},
      {'T', Flag::yes, 1.0F, {-10.0F, 10.0F, 2.0F}, -70.0F / 3.0F},  // 5/9 (10 - 20 - 32)
      {'R', Flag::no, 0.0F, r, -2.0F},
      {'R', Flag::no, 0.0F, r_low, -10.0F},
      {'R', Flag::no, 1.0F, r, 8.0F},
      {'R', Flag::no, 2.5F, r_low, 0.0F},
      {'R', Flag::no, -1.0F, r, 80.0F},
      {'R', Flag::no, -1.0F, r_low, 0.0F},
      {'R', Flag::no, -0.5F, {1.0F, 10.0F, 2.0F}, 120.0F},
      {'R', Flag::yes, 0.0F, r, -50.8F},
      {'R', Flag::yes, 0.0F, r_low, -254.0F},  // limited at -25.4 x the mean in inches
      {'R', Flag::yes, 1.0F, r, 203.2F},
      {'R', Flag::yes, 1.0F, r_low, 0.0F},
      {'R', Flag::yes, -1.0F, r, 80.0F},  // percent has no units
      {'R', Flag::yes, -1.0F, r_low, 0.0F},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.var << " " << flag_text(row.metric).view() << " FORMOUT "
                                    << row.formout << " z " << row.st.z);
    ConvertCall c(row.var, row.metric, row.formout, {row.st});
    c.run();
    EXPECT_EQ(c.ierror, 0);
    EXPECT_FLOAT_EQ(c.conv[0], row.want);
    // Only the first nosta slots may be written; here that is one.
    EXPECT_EQ(c.conv[1], kUntouched);
  }
}

TEST(Convert, RefusedRequestLeavesConvUntouched) {
  struct Row {
    std::string what;
    char var;
    Flag metric;
    float formout;
    std::int32_t nrowc;
    std::int32_t nosta;
    std::int32_t ierror;
  };
  // Codes 1 and 2 refuse the whole request, so nothing may be written, not even for stations that
  // would fit.
  const std::vector<Row> rows = {
      {"more stations than the capacity", 'R', Flag::no, 0.0F, NROWC, NROWC + 1, 1},
      {"more stations than the column holds", 'R', Flag::no, 0.0F, 2, 3, 1},
      {"percent of a temperature", 'T', Flag::no, -1.0F, NROWC, 3, 2},
      {"percent of a temperature, metric", 'T', Flag::yes, -1.0F, NROWC, 3, 2},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    ConvertCall c(row.var, row.metric, row.formout, {{1.0F, 10.0F, 2.0F}});
    c.nrowc = row.nrowc;
    c.nosta = row.nosta;
    c.run();
    EXPECT_EQ(c.ierror, row.ierror);
    for (float v : c.conv) ASSERT_EQ(v, kUntouched);
  }
}

TEST(Convert, NegativePercentIsReportedAndEveryStationConverted) {
  // A negative mean turns the limit around: a departure of 6 from -5 stays.
  ConvertCall c('R', Flag::no, -1.0F,
                {{-1.0F, 10.0F, 2.0F}, {6.0F, -5.0F, 1.0F}, {1.0F, 10.0F, 2.0F}});
  c.run();
  // Unlike 1 and 2, -1 does not stop the work: stations before and after the negative percent
  // still get their results.
  EXPECT_EQ(c.ierror, -1);
  EXPECT_FLOAT_EQ(c.conv[0], 80.0F);
  EXPECT_FLOAT_EQ(c.conv[1], -20.0F);  // 100 (6 - 5) / -5
  EXPECT_FLOAT_EQ(c.conv[2], 120.0F);
}

// A percent that cannot be formed becomes 0 instead of an infinity or NaN. With a mean of 1e-40
// the quotient is finite, but 100 / 1e-40 = 1e42 exceeds the largest float, about 3.4e38.
TEST(Convert, PercentOfZeroMeanGivesZeroAndIsReported) {
  ConvertCall c('R', Flag::no, -1.0F,
                {{-1.0F, 10.0F, 2.0F},
                 {1.0F, 0.0F, 1.0F},     // x / 0
                 {0.0F, 0.0F, 1.0F},     // 0 / 0
                 {-1.0F, 0.0F, 1.0F},    // limited to -0, then -0 / 0
                 {1.0F, 1e-40F, 1.0F},   // a quotient beyond the 32-bit range
                 {1.0F, 10.0F, 2.0F}});
  c.run();
  EXPECT_EQ(c.ierror, -1);
  EXPECT_FLOAT_EQ(c.conv[0], 80.0F);
  for (std::size_t j = 1; j <= 4; ++j) EXPECT_EQ(c.conv[j], 0.0F) << "station " << j + 1;
  EXPECT_FLOAT_EQ(c.conv[5], 120.0F);
}

// Each row depends on one 32-bit rounding: without it the result differs.
TEST(Convert, RoundsScaledValuesAndDepartureTo32Bits) {
  const float f = 5.0F / 9.0F;
  const auto rounded = [](long double v) { return static_cast<float>(v); };
  const long double s_one_up = 1.0L + 0x1p-23L;  // 1 + 2^-23
  // Its square is 1 + 2^-11 + 2^-24; the last term is half a float step and is lost when the
  // departure is stored as a float.
  const long double s_small = 1.0L + 0x1p-12L;
  struct Row {
    std::string what;
    char var;
    Flag metric;
    float formout;
    Station st;
    float want;
    // What the same formula gives when the one rounding named in the row is left out.
    float unrounded;
  };
  const std::vector<Row> rows = {
      {"scaled deviation", 'R', Flag::yes, 0.0F, {3.0F, 10.0F, 1.0F + 0x1p-23F},
       rounded(3 * rounded(25.4F * s_one_up)), rounded(3 * 25.4F * s_one_up)},
      {"scaled mean", 'T', Flag::yes, 1.0F, {1.0F, 50.0F, 2.0F},
       rounded(rounded(2.0L * f) + rounded(50.0L * f) - rounded(32.0L * f)),
       rounded(rounded(2.0L * f) + 50.0L * f - rounded(32.0L * f))},
      // Departure (1 + 2^-12)^2 rounds to 1 + 2^-11; with the mean 0.25 the
      // percent is 100 (4 (1 + 2^-11) + 1).
      {"stored departure", 'R', Flag::no, -1.0F, {1.0F + 0x1p-12F, 0.25F, 1.0F + 0x1p-12F},
       500.1953125F, rounded((4 * s_small * s_small + 1) * 100)},
      {"stored departure, metric flag ignored", 'R', Flag::yes, -1.0F,
       {1.0F + 0x1p-12F, 0.25F, 1.0F + 0x1p-12F}, 500.1953125F,
       rounded((4 * s_small * s_small + 1) * 100)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // If both were equal the row could not tell the two ways of computing apart and would prove
    // nothing.
    ASSERT_NE(row.want, row.unrounded);
    ConvertCall c(row.var, row.metric, row.formout, {row.st});
    c.run();
    EXPECT_EQ(c.ierror, 0);
    // Compared exactly, because EXPECT_FLOAT_EQ accepts up to four float steps and the
    // stored-departure rows differ from their unrounded result by just one.
    EXPECT_EQ(c.conv[0], row.want);
  }
}

}  // namespace
}  // namespace quorvan
