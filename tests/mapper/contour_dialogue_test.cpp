/*
 * Feeds typed answers to the contour dialogue CINMIDP and checks the figures it returns and the
 * text it prints. The helper dialogue() gives each call its own console in memory, passes in a few
 * station values and returns an Outcome. The tests compare its numbers with worked ones and count
 * prompts in its text to tell how often the dialogue started again.
 */
#include "mapper/dialogue/contour_dialogue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "io/run_errors.h"
#include "tests/support/memory_console.h"

namespace quorvan {
namespace {

using testing::MemoryIo;

struct Outcome {
  // No test expects -1, so an output that is left unset fails its comparison.
  float CINT = -1.0F, XMID = -1.0F, VMIN = -1.0F, VMAX = -1.0F;
  std::string console;
};

Outcome dialogue(const std::vector<float>& values, const std::string& answers) {
  MemoryIo run_io(answers);
  // The tail of V past the given values is zero, and only the count keeps it out: were it read, a
  // lone 7.5 would report a minimum of 0.
  StationVector V{};
  for (std::size_t i = 0; i < values.size(); ++i) V[i] = values[i];
  Outcome o;
  CINMIDP(static_cast<std::int32_t>(values.size()), V, o.CINT, o.XMID, o.VMIN, o.VMAX);
  o.console = run_io.console.out;
  return o;
}

std::size_t occurrences(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST(ContourDialogue, ShowsTheRangeAndProposesItsMiddleAndATwelfth) {
  // The range is 10 - (-4) = 14 and its middle (-4 + 10) / 2 = 3. A twelfth of 14 is 1.1667,
  // returned in full although the console shows 1.17.
  const Outcome o = dialogue({2.0F, -4.0F, 10.0F}, "\n\n");
  EXPECT_EQ(o.VMIN, -4.0F);
  EXPECT_EQ(o.VMAX, 10.0F);
  EXPECT_EQ(o.XMID, 3.0F);
  EXPECT_EQ(o.CINT, 14.0F / 12.0F);
  for (const char* part : {
           "\r\n\r\nThe maximum is       10.00\r\nThe minimun is       -4.00\r\n"
           "The mid-point is      3.00\r\n",
           "\r\n\r\nTwelve colors are used for a screen contour map.\r\n"
           "Twelve symbols are used for a paper contour map.\r\n",
           "\r\n\r\nThe default mid-point corresponding to the +/- contour line is    3.00\r\n"
           "Do you want to change it?  (N) ",
           "\r\n\r\nThe default contour interval is    1.17\r\nDo you want to change it?  (N) ",
           "\r\n\r\n             ***** MAPPING *****\r\n",
       }) {
    EXPECT_NE(o.console.find(part), std::string::npos) << part << "\n---\n" << o.console;
  }
  // Blank answers keep both defaults, so neither prompt for a value may appear.
  EXPECT_EQ(o.console.find("Enter"), std::string::npos);
}

TEST(ContourDialogue, EqualValuesGiveAZeroInterval) {
  for (const std::vector<float>& values : {std::vector<float>{7.5F}, {-2.0F, -2.0F, -2.0F}}) {
    const Outcome o = dialogue(values, "\n\n");
    EXPECT_EQ(o.VMIN, values[0]);
    EXPECT_EQ(o.VMAX, values[0]);
    EXPECT_EQ(o.XMID, values[0]);
    EXPECT_EQ(o.CINT, 0.0F);
  }
}

TEST(ContourDialogue, AnswersSetTheMidPointAndInterval) {
  struct Case {
    std::string answers;
    float XMID, CINT;
    std::size_t rounds;
  };
  const float default_mid = 3.0F, default_cint = 14.0F / 12.0F;
  // Answers follow the questions: mid-point, its value if changed, then the same for the interval.
  // A blank value reads as 0 and does not keep the default. The limit goes by the typed figure:
  // 150 would mean 1.50, yet it restarts.
  const Case cases[] = {
      // Values without a point take two implied decimals.
      {"Y\n12\n\n", 0.12F, default_cint, 1},
      {"y\n12.\nn\n", 12.0F, default_cint, 1},
      {"Y\n\nN\n", 0.0F, default_cint, 1},
      {"y\n-1.5\ny\n2.5\n", -1.5F, 2.5F, 1},
      {"\ny\n5\n", default_mid, 0.05F, 1},
      // Every answer but a blank, N or n asks for the change.
      {"X\n5.\nq\n.25\n", 5.0F, 0.25F, 1},
      {"n\nN\n", default_mid, default_cint, 1},
      // 99 or more as typed starts again from the defaults, dropping a typed
      // mid-point.
      {"y\n7.\ny\n99\n\n\n", default_mid, default_cint, 2},
      {"\ny\n150\n\ny\n98.99\n", default_mid, 98.99F, 2},
      {"\ny\n99.\ny\n4.\ny\n99.5\n\ny\n0\n", default_mid, 0.0F, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answers);
    const Outcome o = dialogue({2.0F, -4.0F, 10.0F}, c.answers);
    EXPECT_EQ(o.XMID, c.XMID);
    EXPECT_EQ(o.CINT, c.CINT);
    // Each restart prints the range and both questions again, while the closing banner waits for
    // an accepted interval.
    EXPECT_EQ(occurrences(o.console, "The maximum is"), c.rounds);
    EXPECT_EQ(occurrences(o.console, "Do you want to change it?"), 2 * c.rounds);
    EXPECT_EQ(occurrences(o.console, "***** MAPPING *****"), 1U);
  }
}

TEST(ContourDialogue, PromptsForTheValuesStayOnTheAnswerLine) {
  const Outcome o = dialogue({1.0F, 2.0F}, "y\n1.\ny\n1.\n");
  EXPECT_NE(o.console.find("\r\n\r\nEnter the mid-point to correspond to the +/- contour line.  "
                           "\r\n\r\nThe default contour interval"),
            std::string::npos)
      << o.console;
  EXPECT_NE(o.console.find("\r\nEnter the contour interval or 99 to abort.  \r\n\r\n"),
            std::string::npos)
      << o.console;
}

TEST(ContourDialogue, AValueThatIsNotANumberEndsTheRun) {
  // The first two fail at the mid-point and at the interval; in the third the input ends before a
  // value is typed.
  for (const char* answers : {"y\nabc\n", "\ny\nten\n", "y\n"}) {
    SCOPED_TRACE(answers);
    EXPECT_THROW(dialogue({1.0F, 2.0F}, answers), IoError);
  }
}

}  // namespace
}  // namespace quorvan
