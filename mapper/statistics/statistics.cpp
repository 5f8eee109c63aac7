/*
 * Reduces a map's years to a mean and a deviation per station, tests such means with Student's t,
 * and gives the critical value to judge the result by. AVERAGE's outputs have the shape that COMPT
 * takes as a set, and COMPT may raise deviations in place, so its caller's arrays can change. The
 * running sums are rounded to 32 bits as they are stored, while the arithmetic between them is
 * done in long double.
 */
#include "mapper/statistics/statistics.h"

#include <cmath>
#include <limits>

#include "mapper/one_based.h"

namespace quorvan {

namespace {

long double squared(float v) {
  // Widened before the multiplication: the square of 1.0E30 would overflow a float.
  const long double x = v;
  return x * x;
}

// A spread of zero or below would leave nothing to test against.
void floor_sd(float& s) {
  if (s <= 0.0F) s = 0.005F;
}

}  // namespace

void AVERAGE(const Recon& RECON, std::int32_t MAXYRS, std::int32_t NOSTA,
             std::int32_t FIRSTYR, std::int32_t LASTYR,
             const std::array<std::int32_t, MAXELEM>& YRSTART,
             const std::array<std::int32_t, MAXELEM>& YRLEN, std::int32_t NSUB,
             StationVector& AVGV, StationVector& SDV, std::int32_t& NYEARS,
             std::int32_t& IERROR) {
  if (LASTYR - FIRSTYR + 1 > MAXYRS) {
    IERROR = 1;
    return;
  }
  IERROR = 0;
  NYEARS = 0;
  for (std::int32_t j = 1; j <= NOSTA; ++j) {
    // The sums are 32-bit variables: each addition is rounded as it is stored.
    float& sum = AVGV[j - 1];
    sum = 0.0F;
    float sumsq = 0.0F;
    std::int32_t seen = 0;
    float previous = 0.0F;
    bool spread = false;
    for (std::int32_t k = 1; k <= NSUB; ++k) {
      const std::int32_t last = YRSTART[k - 1] + YRLEN[k - 1] - 1;
      for (std::int32_t y = YRSTART[k - 1]; y <= last; ++y) {
        if (y < FIRSTYR || y > LASTYR) {
          IERROR = -y;
          return;
        }
        // Rows count from FIRSTYR: with FIRSTYR 1600, year 1602 is row 3.
        const float x = RECON.at(y - FIRSTYR + 1, j);
        sum = static_cast<float>(static_cast<long double>(sum) + x);
        sumsq = static_cast<float>(sumsq + squared(x));
        // Comparing each value with the one before it is enough to tell whether all of them are
        // equal.
        if (seen++ > 0 && x != previous) spread = true;
        previous = x;
      }
      // The year count is the same for every station, so station 1 alone adds it up.
      if (j == 1) NYEARS += YRLEN[k - 1];
    }
    if (NYEARS < 1) {
      AVGV[j - 1] = 0.0F;
      SDV[j - 1] = 0.0F;
      continue;
    }
    const long double n = NYEARS;
    const long double mean = sum / n;
    AVGV[j - 1] = static_cast<float>(mean);
    // Equal values have no spread, yet the rounded sums can leave a small
    // quantity of either sign under the root; a negative one is rounding too.
    const long double variance =
        NYEARS < 2 ? 0.0L : (sumsq - n * (mean * mean)) / (n - 1.0L);
    // For the values 1, 2, 3 the sums are 6 and 14, so the variance is (14 - 3 x 4) / 2 = 1 and
    // the deviation 1.
    SDV[j - 1] = (!spread || variance <= 0.0L)
                     ? 0.0F
                     : static_cast<float>(std::sqrt(variance));
  }
}

void COMPT(const StationVector& A1, const StationVector& A2, StationVector& S1,
           StationVector& S2, const StationVector& E1, const StationVector& E2,
           std::int32_t NOSTA, std::int32_t N1, std::int32_t N2, StationVector& TVAL,
           StationFlags& IFLAG) {
  if (N1 <= 1 && N2 <= 1) {
    for (std::int32_t j = 1; j <= NOSTA; ++j) {
      TVAL[j - 1] = 0.0F;
      IFLAG[j - 1] = -1;
    }
    return;
  }
  // After the return above, two sets that both have years hold at least three between them, so the
  // pooled divisor N1 + N2 - 2 is 1 or more.
  const bool two_sample = N1 >= 1 && N2 >= 1;
  const bool set2_only = !two_sample && N1 <= 0;
  const float r1 = N1 >= 1 ? static_cast<float>(1.0L / N1) : 0.0F;
  const float r2 = N2 >= 1 ? static_cast<float>(1.0L / N2) : 0.0F;
  const float r12 = static_cast<float>(static_cast<long double>(r1) + r2);

  for (std::int32_t j = 1; j <= NOSTA; ++j) {
    const std::size_t i = slot(j);
    long double v = 0.0L;
    long double t = 0.0L;
    if (two_sample) {
      floor_sd(S1[i]);
      floor_sd(S2[i]);
      v = ((squared(S1[i]) + squared(E1[i])) * (N1 - 1) +
           (squared(S2[i]) + squared(E2[i])) * (N2 - 1)) /
          (N1 + N2 - 2);
      const float diff = static_cast<float>(static_cast<long double>(A1[i]) - A2[i]);
      // With five years in each set, deviations of 1 and zero E1 and E2, v is 1 and r12 is 0.4; a
      // difference of 1 gives t = 1 / sqrt(0.4) = 1.58.
      t = diff / std::sqrt(v * r12);
    } else if (set2_only) {
      floor_sd(S2[i]);
      v = squared(S2[i]) + squared(E2[i]);
      t = A2[i] / std::sqrt(v * r2);
    } else {
      floor_sd(S1[i]);
      v = squared(S1[i]) + squared(E1[i]);
      t = A1[i] / std::sqrt(v * r1);
    }
    // floor_sd lifts only deviations of 0 or below. A tiny positive one such as 1.0E-30 passes it,
    // and its square is 0 once rounded to a float.
    if (static_cast<float>(v) == 0.0F) {
      TVAL[i] = 1.0E8F;
      IFLAG[i] = 1;
    } else {
      TVAL[i] = static_cast<float>(t);
      IFLAG[i] = 0;
    }
  }
}

namespace {

constexpr std::array<float, 30> kTable = {
    6.314F, 2.920F, 2.353F, 2.132F, 2.015F, 1.943F, 1.895F, 1.860F, 1.833F, 1.812F,
    1.796F, 1.782F, 1.771F, 1.761F, 1.753F, 1.746F, 1.740F, 1.734F, 1.729F, 1.725F,
    1.721F, 1.717F, 1.714F, 1.711F, 1.708F, 1.706F, 1.703F, 1.701F, 1.699F, 1.697F};

// Linear between t(from) and t(to): the step per degree of freedom is
// (t(from) - t(to)) x factor / divisor.
struct Span {
  std::int32_t from;
  std::int32_t to;
  float t_from;
  float t_to;
  // factor / divisor has to equal 1 / (to - from), so that the line ends on t_to: 0.05 for 60 to
  // 80, 1 / 80 for 120 to 200.
  float factor;
  std::int32_t divisor;
};

constexpr std::array<Span, 8> kSpans = {{
    {30, 40, 1.697F, 1.684F, 0.1F, 1},
    {40, 50, 1.684F, 1.676F, 0.1F, 1},
    {50, 60, 1.676F, 1.671F, 0.1F, 1},
    {60, 80, 1.671F, 1.664F, 0.05F, 1},
    {80, 100, 1.664F, 1.660F, 0.05F, 1},
    {100, 120, 1.660F, 1.658F, 0.05F, 1},
    {120, 200, 1.658F, 1.653F, 1.0F, 80},
    {200, 500, 1.653F, 1.648F, 1.0F, 300},
}};

}  // namespace

float SIGT95(std::int32_t NDF) {
  if (NDF <= 0) return std::numeric_limits<float>::infinity();
  if (NDF <= 30) return kTable[static_cast<std::size_t>(NDF - 1)];
  // The spans ascend and join end to end, so the first one whose end reaches NDF holds it: 45
  // falls in 40 to 50 and gives 1.684 - 5 x 0.0008 = 1.680.
  for (const Span& s : kSpans) {
    if (NDF <= s.to) {
      const long double step =
          (static_cast<long double>(s.t_from) - s.t_to) * s.factor / s.divisor;
      return static_cast<float>(s.t_from - (NDF - s.from) * step);
    }
  }
  // Above 500 the normal distribution's value is used, the limit that t approaches.
  return 1.645F;
}

}  // namespace quorvan
