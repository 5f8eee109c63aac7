#include "io/format_check.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "io/fixed_text.h"
#include "io/items.h"
#include "io/run_errors.h"
#include "memory_records.h"

namespace quorvan::io {
namespace {

using testing::error_of;
using testing::written;

template <class... Ts>
constexpr bool gives(std::string_view format, std::optional<ErrorNumber> expected) {
  return format_error_for<Ts...>(format) == expected;
}

using Reals30 = std::array<float, 30>;
using Ints4 = std::array<std::int32_t, 4>;

// The check that a statement makes of its literal format text while the
// program compiles: a text it rejects does not compile.
//
// Items that fit their descriptors, through repeats, groups and reversion.
static_assert(gives<std::int32_t, float, FixedText<6>, Logical>("(I4,F7.2,A6,L2)", std::nullopt));
static_assert(gives<std::int32_t, Reals30>("(I4/(10F8.3))", std::nullopt));
static_assert(gives<std::array<float, 12>>("(1X,10G11.4)", std::nullopt));
static_assert(gives<Ints4, float>("(2(2I5),F7.2)", std::nullopt));
// A and Z take any item; a text literal or view is a text.
static_assert(gives<std::int32_t, float, Logical>("(A4,Z8,A)", std::nullopt));
static_assert(gives<char[4], std::string_view>("(A3,A12)", std::nullopt));
// Descriptors past the last item are not matched against anything.
static_assert(gives<std::int32_t>("(I4,F7.2)", std::nullopt));
// Descriptors that do not fit the kind of their item.
static_assert(gives<float>("(I3)", ErrorNumber::i_not_integer));
static_assert(gives<FixedText<4>>("(I4)", ErrorNumber::i_not_integer));
static_assert(gives<std::int32_t>("(F7.2)", ErrorNumber::f_not_real));
static_assert(gives<char[3]>("(G11.4)", ErrorNumber::f_not_real));
static_assert(gives<std::int32_t>("(L1)", ErrorNumber::l_not_logical));
// ... found where repeats, groups and reversion lead the item.
static_assert(gives<Ints4, float>("(3I5,F7.2)", ErrorNumber::f_not_real));
static_assert(gives<std::int32_t, float>("(I4)", ErrorNumber::i_not_integer));
static_assert(gives<std::int32_t, Reals30, std::int32_t>("(I4/(10F8.3))", ErrorNumber::f_not_real));
// Items that no descriptor would take.
static_assert(gives<std::int32_t>("('ABC')", ErrorNumber::no_data_edit));
static_assert(gives<std::int32_t, std::int32_t>("(I1,(/))", ErrorNumber::no_data_edit));
// An error of the text itself comes first.
static_assert(gives<float>("(F7)", ErrorNumber::decimals_missing));
static_assert(gives<>("(I3 I4)", ErrorNumber::missing_separator));
// An item made at run time ends the check: where later items land is not
// known until its count is.
static_assert(gives<OutputItem, float>("(A,I3)", std::nullopt));
static_assert(gives<float, OutputItem>("(I3,A)", ErrorNumber::i_not_integer));

// What the check finds is what the statement meets when it runs.
template <class... Ts>
void same_when_run(std::string_view format, const Ts&... values) {
  EXPECT_EQ(error_of([&] { written(format, values...); }), format_error_for<Ts...>(format))
      << format;
}

TEST(FormatCheck, FindsWhatTheStatementMeets) {
  const Ints4 four{1, 2, 3, 4};
  const Reals30 reals{};
  same_when_run("(I4,F7.2,A6,L2)", 7, 1.5f, FixedText<6>("ABC"), Logical{1});
  same_when_run("(I4/(10F8.3))", 30, reals);
  same_when_run("(3I5,F7.2)", four, 2.5f);
  same_when_run("(I4)", 1, 2.5f);
  same_when_run("(I4/(10F8.3))", 30, reals, 5);
  same_when_run("(F7.2)", 3);
  same_when_run("('ABC')", 3);
  same_when_run("(I1,(/))", 1, 2);
  same_when_run("(F7)", 1.5f);
}

}  // namespace
}  // namespace quorvan::io
