/*
 * Runs format strings through the parser and the record reader or writer, and checks the records,
 * stored values and error numbers that come out. Output goes through written or write_records into
 * a MemorySink or an InternalSink over text variables, and input comes from a MemorySource or an
 * InternalSource. error_of turns a thrown TransferError into a value that can be compared, so a
 * test can also look at what was written or stored before the failure. The groups cover how
 * control moves through a format, huge repeat counts, record length and capacity, reading,
 * internal records and the outcome of a whole statement.
 */
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstddef>
#include <span>
#include <cstdint>
#include <ostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "io/fixed_text.h"
#include "io/format.h"
#include "io/format_statement.h"
#include "io/internal_records.h"
#include "io/items.h"
#include "io/run_errors.h"
#include "io/statements.h"
#include "memory_records.h"

namespace quorvan::io {
namespace {

using testing::error_of;
using testing::MemorySink;
using testing::MemorySource;
using testing::read_from;
using testing::written;
using Records = std::vector<std::string>;

// The values run from 1 to 60, so a printed number is also the place of its item in the list: a
// record that starts with 24 starts with the 24th item.
std::array<std::int32_t, 60> numbers() {
  std::array<std::int32_t, 60> v{};
  for (std::size_t i = 0; i < v.size(); ++i) v[i] = static_cast<std::int32_t>(i + 1);
  return v;
}

TEST(FormatControl, SlashesGiveOneRecordMore) {
  const FixedText<1> a("a"), b("b"), c("c"), d("d");
  EXPECT_EQ(written("(/)"), (Records{"", ""}));
  EXPECT_EQ(written("(///)"), (Records{"", "", "", ""}));
  EXPECT_EQ(written("(/,/,/,/)"), Records(5));
  // The fourth A takes the last item, and control then runs on through both slashes, since they
  // need no item. That closes "abcd" and leaves two empty records.
  EXPECT_EQ(written("(4A,//)", a, b, c, d), (Records{"abcd", "", ""}));
  // Control stops at the second A, before the slashes.
  EXPECT_EQ(written("(4A,//)", a), (Records{"a"}));
  // A repeat count on a group acts like writing it out: 3(/) is the same as ///, so four records.
  EXPECT_EQ(written("(3(/))"), Records(4));
}

// When items are left at the final parenthesis, a new record begins and control goes back to
// (5X,25I5), not to the start. The heading therefore appears once, and the 5X is applied again on
// each later record.
TEST(FormatControl, RevertsToTheLastTopLevelGroup) {
  const auto v = numbers();
  // 2 items, then 30: 21 on the first record, 9 on the second.
  auto records = written("(1X,I4,' YEARS MAPPED: ',I5,21I5/(5X,25I5))", elements(v, 32));
  ASSERT_EQ(records.size(), 2u);
  // The parts are 1X, I4, the 15 characters of the literal, and 22 fields of width 5, one from I5
  // and 21 from 21I5. They take 23 items, so the second record starts with 24.
  EXPECT_EQ(records[0].size(), 1u + 4 + 15 + 22 * 5);
  EXPECT_EQ(records[0].substr(0, 25), "    1 YEARS MAPPED:     2");
  EXPECT_EQ(records[1], "        24   25   26   27   28   29   30   31   32");
  // 23 items on the first record, 25 on each further one.
  records = written("(1X,I4,' YEARS MAPPED: ',I5,21I5/(5X,25I5))", elements(v, 51));
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[1].size(), 5u + 25 * 5);
  EXPECT_EQ(records[2], "        49   50   51");

  // With no inner group the whole format is used again, its 1X included: 1 + 10 * 11 = 111 columns
  // for ten items, then 1 + 2 * 11 = 23 for the other two.
  const std::array<float, 12> x{};
  records = written("(1X,10G11.4)", x);
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].size(), 111u);
  EXPECT_EQ(records[1].size(), 23u);
  // Ten items use up 10F8.3 exactly. Reversion needs an item that is still waiting, so no empty
  // second record follows.
  EXPECT_EQ(written("(10F8.3)", elements(x, 10)).size(), 1u);
}

TEST(FormatControl, ReversionTakesTheGroupsRepeatCount) {
  const auto v = numbers();
  // Items 10 and 1..6: the group "2(I1,'x')" is used twice per record.
  const std::array<std::int32_t, 7> items{10, 1, 2, 3, 4, 5, 6};
  EXPECT_EQ(written("(I2,2(I1,'x'))", items), (Records{"101x2x", "3x4x", "5x6x"}));
  // With six items the last record holds only 5. Its 'x' is still written, because control goes on
  // to the next I1 before it finds no item and stops.
  EXPECT_EQ(written("(I2,2(I1,'x'))", elements(items, 6)), (Records{"101x2x", "3x4x", "5x"}));
  // Without an inner group control goes back to the first element.
  EXPECT_EQ(written("(I1,'-')", elements(v, 3)), (Records{"1-", "2-", "3-"}));
  // The last ")" before the final one closes the outer of two nested groups.
  EXPECT_EQ(written("(I1,(I1,(I1,'a')),'b')", elements(v, 5)), (Records{"123ab", "45ab"}));
}

TEST(FormatControl, AfterTheLastItemUpToDataColonOrEnd) {
  const float lo = 1.5f, hi = 22.25f;
  const auto records = written(
      "(19X,'MIN = ',F7.2,'   MAX = ',F7.2,25X,'* INDICATES SIGNIFICANT AT .95 LEVEL',/)", lo, hi);
  // The trailing slash comes after the last item but is still carried out, hence the second, empty
  // record.
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0], std::string(19, ' ') + "MIN =    1.50   MAX =   22.25" + std::string(25, ' ') +
                            "* INDICATES SIGNIFICANT AT .95 LEVEL");
  EXPECT_EQ(records[1], "");
  const auto v = numbers();
  EXPECT_EQ(written("(I3,:,' after')", v[0]), (Records{"  1"}));
  EXPECT_EQ(written("('a',:,'b')"), (Records{"a"}));
  // The colon lets control pass while an item waits and ends the statement when none does. After 1
  // there is still a 2, so '-' is written; after 2 nothing is left, so the second record has no
  // '-'.
  EXPECT_EQ(written("(I1,:,'-')", elements(v, 2)), (Records{"1-", "2"}));
  // Text before the first data edit descriptor is written even when the statement has no items. I1
  // then finds nothing to take, and 'b' is not reached.
  EXPECT_EQ(written("('a',I1,'b')"), (Records{"a"}));
}

TEST(FormatControl, ItemsWithNoDescriptorToTakeThem) {
  // Going round such a format again could never use up the item, so it has to end in an error and
  // not in an endless loop.
  EXPECT_EQ(error_of([] { written("('abc')", 1); }), ErrorNumber::no_data_edit);
  // I1 takes the first item, but reversion goes to (/), which has no data edit descriptor. The I1
  // outside that group cannot be reached again for the second item.
  EXPECT_EQ(error_of([] { written("(I1,(/))", 1, 2); }), ErrorNumber::no_data_edit);
}

// Groups that take no item, repeated far more often than a statement could
// walk through one repetition at a time. Each row ends as the same text with
// a count of 1, or with the whole count applied at once, ends; the whole
// table takes a small fraction of a second.
class RepeatedGroupsWithoutItems : public ::testing::Test {
 protected:
  void SetUp() override { start_ = std::chrono::steady_clock::now(); }
  void TearDown() override {
    // The limit covers the whole test body, the same_as forms as well as the repeated ones. A
    // steady clock is used so that a change of the system time cannot disturb the measurement.
    EXPECT_LT(std::chrono::steady_clock::now() - start_, std::chrono::milliseconds(500));
  }

 private:
  std::chrono::steady_clock::time_point start_;
};

// All that one output statement leaves behind, held together so that a single comparison covers
// the records, the indexes of those without a line end, and the error.
struct Output {
  Records records;
  std::vector<std::size_t> unterminated;
  std::optional<ErrorNumber> error;
  bool operator==(const Output&) const = default;
};

void PrintTo(const Output& out, std::ostream* os) {
  *os << ::testing::PrintToString(out.records) << " unterminated "
      << ::testing::PrintToString(out.unterminated) << " error "
      << (out.error ? number_value(*out.error) : 0);
}

Output ok(Records records, std::vector<std::size_t> unterminated = {}) {
  return Output{std::move(records), std::move(unterminated), std::nullopt};
}
// Expects no records at all next to the error, so a row built with this also claims that the
// failing record did not reach the sink.
Output failed(ErrorNumber number) { return Output{{}, {}, number}; }

// The sink lives outside the lambda, so records put before an error are still there to copy
// afterwards. An empty span makes an item of no elements, which counts as no item to transfer.
Output output_of(std::string_view format, std::span<const std::int32_t> values) {
  MemorySink sink;
  Output out;
  out.error = error_of([&] {
    write_records(parse_format(format),
                  std::array<OutputItem, 1>{elements(values, values.size())}, sink);
  });
  out.records = sink.records;
  out.unterminated = sink.unterminated;
  return out;
}

TEST_F(RepeatedGroupsWithoutItems, Output) {
  // The rows below put the record limit at 1024: 512 copies of 'ab' fit and the 513th ends in
  // column 1026. The other text starts after an I2, so its 1023 characters end in column 1025.
  const std::string too_long = "('" + std::string(1026, 'x') + "')";
  const std::string too_long_after_item = "(I2,'" + std::string(1023, 'x') + "',I2)";
  const std::array<std::int32_t, 14> year{1930, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
  // Where the result stays short, same_as spells out what the repetitions amount to. 'ab',TL3
  // after 5X starts in columns 6, 5, 4, 3, 2 and 1 and then stays at 1, so six copies give the
  // final "abbbbbb". Nested counts multiply: 9999 * 9999 * 9999 is the 999700029999 of the X form.
  const struct {
    std::string_view format, same_as;
    std::size_t items;  // the first of 7, 8, 9, or 1930, 1 ... 13 for 14
    Output out;
  } cases[] = {
      {"(1000000000(()),I2)", "((()),I2)", 1, ok({" 7"})},
      {"(9999(9999(9999())),I4,12I3/(4X,12I3))", "((((()))),I4,12I3/(4X,12I3))", 14,
       ok({"1930  1  2  3  4  5  6  7  8  9 10 11 12", "     13"})},
      {"(99999999())", "(())", 0, ok({""})},
      {"(1000000000(SP,BZ,:),I2)", "((SP,BZ,:),I2)", 1, ok({"+7"})},
      {"(2(1000000000(()),I1))", "(2((()),I1))", 3, ok({"78", "9"})},
      {"(I1,(1000000000(1X,TL1)),I1)", "(I1,(1X,TL1),I1)", 3, ok({"78", "9"})},
      // Moves: once, with the highest column reached and the last position.
      {"(2X,1000000000(TL1),'a')", "(2X,T1,'a')", 0, ok({"a "})},
      {"(1000(TR2,TL1),'a')", "(1001X,TL1,'a')", 0, ok({std::string(1000, ' ') + "a"})},
      {"(1000000000(1X))", "(1000000000X)", 0, failed(ErrorNumber::field_past_record)},
      {"(1000000000(TR2,TL1))", "(1000000001X)", 0, failed(ErrorNumber::field_past_record)},
      {"(1000000000X,1000000000(TL1),'a')", "(1000000000X,T1,'a')", 0,
       failed(ErrorNumber::field_past_record)},
      {"(1000000000(1X),'a')", "(1000000000X,'a')", 0, failed(ErrorNumber::literal_past_record)},
      {"(9999(9999(9999(1X))))", "(999700029999X)", 0, failed(ErrorNumber::position_past_record)},
      {"(5(1000000000(TL1),1000000X))", "(1000000X)", 0, failed(ErrorNumber::field_past_record)},
      // Literals: written again only while a repetition moves them.
      {"(1000000000('ab',TL2))", "('ab',TL2)", 0, ok({"ab"})},
      {"(9999(9999(9999(T3,'ab'))),'c')", "(T3,'ab','c')", 0, ok({"  abc"})},
      {"(5X,1000000000('ab',TL3))", "(5X,'ab',TL3,'ab',TL3,'ab',TL3,'ab',TL3,'ab',TL3,'ab',TL3)", 0,
       ok({"abbbbbb"})},
      {"(1000000000('a',\\,TL1))", "('a',\\)", 0, ok({"a"}, {0})},
      {"(1000000000('ab'))", too_long, 0, failed(ErrorNumber::literal_past_record)},
      {"(1000000000(2Hab,TL1))", too_long, 0, failed(ErrorNumber::literal_past_record)},
      // ":" ends the statement when no item is left, and lets it pass when one is.
      {"(I2,1000000000(:,'x'))", "(I2,(:,'x'))", 1, ok({" 7"})},
      {"(I2,1000000000(:,'x'),I2)", too_long_after_item, 2,
       failed(ErrorNumber::literal_past_record)},
      // Items left and no data edit descriptor to take them.
      {"(99999999())", "(())", 1, failed(ErrorNumber::no_data_edit)},
      {"(I1,1000000000(()))", "(I1,(()))", 2, failed(ErrorNumber::no_data_edit)},
      {"(I1,9999(9999(9999('x',TL1))))", "(I1,('x'))", 2, failed(ErrorNumber::no_data_edit)},
  };
  const std::array<std::int32_t, 3> v{7, 8, 9};
  for (const auto& c : cases) {
    const std::span<const std::int32_t> values =
        c.items == year.size() ? std::span(year) : std::span(v).first(c.items);
    // Both forms are compared with the written-out result and not with each other, so a mistake
    // common to the two would still show.
    EXPECT_EQ(output_of(c.format, values), c.out) << c.format;
    EXPECT_EQ(output_of(c.same_as, values), c.out) << c.same_as;
  }
}

TEST_F(RepeatedGroupsWithoutItems, OutputRecordsAreEachWritten) {
  // Each repetition of a group with "/" ends a record, until the variable
  // holds no more.
  for (const std::string_view format : {"(1000000000(/))", "(///)", "(1000000000(1000000000(/),1X))"}) {
    // Three elements give room for three records. Even the short (///) needs a fourth, so its last
    // slash fails just as the huge counts do.
    std::array<FixedText<2>, 3> lines;
    InternalSink sink(internal(lines));
    EXPECT_EQ(error_of([&] { write_records(parse_format(format), {}, sink); }),
              ErrorNumber::position_past_record)
        << format;
  }
}

TEST_F(RepeatedGroupsWithoutItems, Input) {
  // A value of -1 means that the item was not stored. Unlike on output, moving beyond the end of
  // the record is allowed here: after 1000000000(1X) the I2 reads blanks and gives 0. Only a
  // position as large as 999700029999 is an error.
  const struct {
    std::string_view format, same_as;
    Records file;
    std::size_t items;
    std::vector<std::int32_t> values;
    std::optional<ErrorNumber> error;
    std::size_t records_read;
  } cases[] = {
      {"(1000000000(()),I2)", "((()),I2)", {"12"}, 1, {12}, std::nullopt, 1},
      {"(1000000000(1X),I2)", "(1000000000X,I2)", {"12"}, 1, {0}, std::nullopt, 1},
      {"(9999(9999(9999(1X))),I2)", "(999700029999X,I2)", {"12"}, 1, {-1},
       ErrorNumber::position_past_record, 1},
      {"(2X,1000000000(TL1),I2)", "(2X,T1,I2)", {"12"}, 1, {12}, std::nullopt, 1},
      {"(1000000000(T3),I2)", "(T3,I2)", {"1234"}, 1, {34}, std::nullopt, 1},
      {"(1000000000(:,BZ),I3)", "((:,BZ),I3)", {" 1 "}, 1, {10}, std::nullopt, 1},
      // Every "/" passes to the next record, up to the end of the file.
      {"(1000000000(/),I2)", "(///,I2)", {"1", "2", "3"}, 1, {-1}, ErrorNumber::end_of_file, 3},
      {"(I2,1000000000(/))", "(I2,///)", {"12", "a", "b"}, 1, {12}, ErrorNumber::end_of_file, 3},
      {"(I2,1000000000(:,/))", "(I2,(:,/))", {"12", "a"}, 1, {12}, std::nullopt, 1},
      // Literals cannot be read.
      {"(1000000000('a'),I2)", "('a',I2)", {"12"}, 1, {-1}, ErrorNumber::literal_on_input, 1},
      {"(1000000000(''),I2)", "('',I2)", {"12"}, 1, {-1}, ErrorNumber::literal_on_input, 1},
      {"(1000000000(2Hab),I2)", "(2Hab,I2)", {"12"}, 1, {-1}, ErrorNumber::hollerith_on_input, 1},
      {"(I2,1000000000(()))", "(I2,(()))", {"12"}, 2, {12, -1}, ErrorNumber::no_data_edit, 1},
  };
  for (const auto& c : cases) {
    for (const std::string_view format : {c.format, c.same_as}) {
      // Starts from -1, which no row reads from its file, so a stored 0 can be told from an item
      // that was left alone.
      std::array<std::int32_t, 2> got{-1, -1};
      // A new source for each form, because records_read counts from the start of the source. An
      // attempt at the end of the file does not add to it.
      MemorySource source(c.file);
      EXPECT_EQ(error_of([&] {
                  read_records(parse_format(format),
                               std::array<InputItem, 1>{elements(got, c.items)}, source);
                }),
                c.error)
          << format;
      EXPECT_EQ(std::vector<std::int32_t>(got.begin(), got.begin() + static_cast<std::ptrdiff_t>(c.values.size())),
                c.values)
          << format;
      EXPECT_EQ(source.records_read(), c.records_read) << format;
    }
  }
}

TEST(OutputRecords, LengthIsTheHighestColumnReached) {
  // Moves count toward the length even when no text follows: T20 alone gives 19 blanks. Moving
  // left never shortens the record, and later text replaces what is there, so 'abc',T1,'X' gives
  // "Xbc". TL5 from column 1 stays in column 1.
  const struct {
    std::string_view format;
    std::string_view record;
  } cases[] = {
      {"(2X,'1930',4X)", "  1930    "},
      {"(5X)", "     "},
      {"(T20)", "                   "},
      {"(T5,'x',T2,'y')", " y  x"},
      {"(TR3,'x',TL2,'y')", "  yx"},
      {"(TL5,'a')", "a"},
      {"('abc',T1,'X')", "Xbc"},
      {"(1H0,'STOP ')", "0STOP "},
  };
  for (const auto& c : cases) EXPECT_EQ(written(c.format), (Records{std::string(c.record)})) << c.format;
}

TEST(OutputRecords, UnterminatedLastRecord) {
  MemorySink sink;
  write_records(parse_format("('a',/,'b',\\)"), {}, sink);
  EXPECT_EQ(sink.records, (Records{"a", "b"}));
  // The backslash at the end of the format leaves the last record without a line end. Only index
  // 1, "b", is listed, since the slash ended "a" in the usual way.
  EXPECT_EQ(sink.unterminated, std::vector<std::size_t>{1});
  EXPECT_EQ(sink.statements, 1);
}

TEST(OutputRecords, CapacityErrors) {
  // With capacity 10, 8X,I4 fails as a field that crosses the end (8 + 4 = 12), while 10X,I4 fails
  // as a position, because 10X just fits and I4 would start in column 11. Two moves of 2000000000
  // report the position and not the field, so the first move alone is not refused on the spot.
  const struct {
    std::string_view format;
    std::size_t capacity;
    ErrorNumber number;
  } cases[] = {
      {"(8X,I4)", 10, ErrorNumber::field_past_record},
      {"(11X)", 10, ErrorNumber::field_past_record},
      {"(10X,I4)", 10, ErrorNumber::position_past_record},
      {"(8X,'abc')", 10, ErrorNumber::literal_past_record},
      {"(1025X)", max_record, ErrorNumber::field_past_record},
      {"(1020X,'abcde')", max_record, ErrorNumber::literal_past_record},
      {"(1024X,I1)", max_record, ErrorNumber::position_past_record},
      {"(T3000000000)", max_record, ErrorNumber::position_past_record},
      {"(2000000000X,2000000000X)", max_record, ErrorNumber::position_past_record},
      {"(2000000000X,0H)", max_record, ErrorNumber::field_past_record},
  };
  for (const auto& c : cases) {
    MemorySink sink(c.capacity);
    const std::array<OutputItem, 1> one{item(7)};
    const auto items = c.format.find('I') == std::string_view::npos ? std::span(one).first(0) : std::span(one);
    EXPECT_EQ(error_of([&] { write_records(parse_format(c.format), items, sink); }), c.number)
        << c.format;
    EXPECT_TRUE(sink.records.empty()) << c.format;
    // The sink is told that the statement has ended even when the transfer failed, and it is told
    // exactly once.
    EXPECT_EQ(sink.statements, 1) << c.format;
  }
  // A record of exactly the capacity is fine.
  MemorySink sink(10);
  write_records(parse_format("(6X,I4)"), std::array<OutputItem, 1>{item(1930)}, sink);
  EXPECT_EQ(sink.records, (Records{"      1930"}));
}

TEST(OutputRecords, LegendAndPrinterCodes) {
  // The contour legend: 248 columns with a carriage return at 126, then an
  // empty record.
  std::array<float, 11> bound{};
  std::array<FixedText<1>, 12> symbol;
  // The bounds run from -2.50 to 2.50 in steps of 0.5. The first one is written alone, then the
  // letters B to K each come before a bound, and L ends the row; A is not among the items.
  for (std::size_t k = 0; k < 11; ++k) bound[k] = -2.5f + 0.5f * static_cast<float>(k);
  for (std::size_t k = 0; k < 12; ++k) symbol[k] = FixedText<1>(std::string(1, static_cast<char>('A' + k)));
  std::vector<OutputItem> items{item(bound[0])};
  for (std::size_t k = 1; k < 11; ++k) {
    items.push_back(item(symbol[k]));
    items.push_back(item(bound[k]));
  }
  const FixedText<1> cr("\r"), bar("_");
  items.push_back(item(symbol[11]));
  items.push_back(item(cr));
  // Eleven bars fill 5(9X,A1) and 6(9X,A1). With the 21 bounds and letters, the L and the carriage
  // return, that makes 34 items for 34 data edit descriptors, so control does not revert.
  for (int i = 0; i < 11; ++i) items.push_back(item(bar));
  MemorySink sink;
  write_records(parse_format("(10X,'BLANK<',F5.2,10('<[',A1,']<',F5.2),'<[',A1,']',1A,6X,5(9X,A1),"
                             "6X,6(9X,A1),/)"),
                items, sink);
  ASSERT_EQ(sink.records.size(), 2u);
  const std::string& r = sink.records[0];
  // The columns add up as 10 + 6 + 5 = 21 for the start, 10 * 10 for the repeated group, 4 for the
  // L part, 1 for the carriage return, 6 + 50 and 6 + 60.
  EXPECT_EQ(r.size(), 248u);
  EXPECT_EQ(r.substr(0, 28), "          BLANK<-2.50<[B]<-2");
  EXPECT_EQ(r.substr(116, 10), " 2.50<[L]\r");
  EXPECT_EQ(r[141], '_');
  EXPECT_EQ(r[247], '_');
  EXPECT_EQ(sink.records[1], "");

  const std::array<FixedText<1>, 5> codes{FixedText<1>("\x1d"), FixedText<1>("\x1b"),
                                          FixedText<1>("%"), FixedText<1>("9"), FixedText<1>("\x0b")};
  // An A edit passes control characters through unchanged, each taking one column like any other
  // character.
  EXPECT_EQ(written("(1A,2X,4A)", codes), (Records{"\x1d  \x1b%9\x0b"}));
}

TEST(InputRecords, CommaEndsAFieldEarly) {
  // The next edit starts just after the comma, not at the full width of the field. In ",,5" I4
  // stops at once with 0, 1X skips the second comma and I3 reads 5. In "930,30" 1X skips the 3,
  // which leaves only 0 for I3.
  const struct {
    std::string_view record;
    std::int32_t first, second;
  } cases[] = {
      {"930,30", 930, 0}, {"1930,30", 1930, 30}, {"1930 30", 1930, 30}, {"12", 12, 0}, {",,5", 0, 5},
  };
  for (const auto& c : cases) {
    std::int32_t a = -1, b = -1;
    read_from({std::string(c.record)}, "(I4,1X,I3)", a, b);
    EXPECT_EQ(a, c.first) << c.record;
    EXPECT_EQ(b, c.second) << c.record;
  }
  float x = 0.0f, y = 0.0f;
  read_from({"1.5,2"}, "(2F7.2)", x, y);
  EXPECT_EQ(x, 1.5f);
  // The field after the comma holds just "2". It has no decimal point, so F7.2 takes its last two
  // digits as decimals: 0.02.
  EXPECT_EQ(y, 0.02f);
}

TEST(InputRecords, SlashAndReversionMoveToTheNextRecord) {
  std::int32_t a = 0, b = 0, c = 0;
  read_from({"12", "34"}, "(I2/I2)", a, b);
  EXPECT_EQ(b, 34);
  read_from({"1234", "56"}, "(2I2)", a, b, c);
  EXPECT_EQ(c, 56);
  // T3 reads columns 3 and 4 and leaves the position at 5; TL4 goes back to column 1, so the
  // second item gets 12.
  read_from({"123456"}, "(T3,I2,TL4,I2)", a, b);
  EXPECT_EQ(a, 34);
  EXPECT_EQ(b, 12);
  // The same text "1 2" is read twice. Under BZ the inner blank counts as a zero, giving 102, and
  // under BN it is skipped, giving 12.
  read_from({"1 21 2"}, "(BZ,I3,BN,I3)", a, b);
  EXPECT_EQ(a, 102);
  EXPECT_EQ(b, 12);
}

TEST(InputRecords, SlashAfterTheLastItemPassesOverARecord) {
  std::array<float, 96> v{};
  const std::string full(126, '1');
  const Records file{full, full, "skipped", "next"};
  MemorySource source(file);
  read_records(parse_format("(1000(18F7.3,/))"), std::array<InputItem, 1>{elements(v, 36)}, source);
  // Each record holds 18 fields of 7 columns, so 36 items end with the second record. The slash
  // after them still fetches the third, and a further read would start at "next".
  EXPECT_EQ(source.records_read(), 3u);
  EXPECT_EQ(v[35], 1111.111f);
  // 96 values end inside the sixth record: the next F7.3 stops control.
  MemorySource six(Records(6, full));
  read_records(parse_format("(1000(18F7.3,/))"), std::array<InputItem, 1>{elements(v, 96)}, six);
  // 96 is 5 * 18 + 6, so control stops at the seventh field of the sixth record, before it comes
  // to the slash.
  EXPECT_EQ(six.records_read(), 6u);
}

TEST(InputRecords, LiteralsAndEndOfFile) {
  std::int32_t a = 0, b = 0;
  EXPECT_EQ(error_of([&] { read_from({"12 x 34"}, "(I2,' x ',I2)", a, b); }),
            ErrorNumber::literal_on_input);
  EXPECT_EQ(a, 12);  // read before the error
  EXPECT_EQ(error_of([&] { read_from({"12"}, "(1Hx,I2)", a); }), ErrorNumber::hollerith_on_input);
  EXPECT_EQ(error_of([&] { read_from({}, "(I2)", a); }), ErrorNumber::end_of_file);
  // Cleared so that the 12 found below must come from this read. The first item stays stored
  // although the slash then runs into the end of the file.
  a = 0;
  EXPECT_EQ(error_of([&] { read_from({"12"}, "(I2/I2)", a, b); }), ErrorNumber::end_of_file);
  EXPECT_EQ(a, 12);
  // An empty record reads as blanks.
  FixedText<1> answer("x");
  float f = 1.0f;
  read_from({""}, "(A1)", answer);
  read_from({""}, "(F7.2)", f);
  EXPECT_EQ(answer, " ");
  EXPECT_EQ(f, 0.0f);
}

TEST(InternalRecords, WriteIntoATextVariable) {
  // Filled with X so that any character the statement fails to overwrite or blank would show up.
  FixedText<10> word("XXXXXXXXXX");
  InternalSink years(internal(word));
  write_records(parse_format("(I4,1H-,I4,1H )"), std::array<OutputItem, 2>{item(1930), item(1959)},
                years);
  EXPECT_EQ(word, "1930-1959 ");

  InternalSink padded(internal(word));
  write_records(parse_format("(2X,I4,4X)"), std::array<OutputItem, 1>{item(1930)}, padded);
  EXPECT_EQ(word, "  1930    ");

  InternalSink blanked(internal(word));
  write_records(parse_format("(I2)"), std::array<OutputItem, 1>{item(5)}, blanked);
  // Two columns are written and the remaining eight become blanks; nothing of the earlier text
  // survives.
  EXPECT_EQ(word, " 5        ");

  // A format built at run time, then used.
  FixedText<8> built;
  InternalSink fmt(internal(built));
  write_records(parse_format("(2H(F,I2,1H.,I2,1H))"), std::array<OutputItem, 2>{item(5), item(2)},
                fmt);
  EXPECT_EQ(built, "(F 5. 2)");
  // The built text has blanks inside its numbers, "F 5. 2", and is still read as F5.2, which
  // prints 3.14159 as " 3.14".
  EXPECT_EQ(written(built.view(), 3.14159f), (Records{" 3.14"}));

  // Into the middle of a longer text.
  FixedText<15> map_line("(10X,     )    ");
  // The sink covers only the five blanks after "(10X,". I3 and 'A1' fill them exactly with "
  // 95A1", and the text on both sides must stay as it was.
  InternalSink middle(internal(map_line.data() + 5, 5));
  write_records(parse_format("(I3,'A1')"), std::array<OutputItem, 1>{item(95)}, middle);
  EXPECT_EQ(map_line, "(10X, 95A1)    ");
}

TEST(InternalRecords, ArrayOfTextsIsOneRecordPerElement) {
  std::array<FixedText<4>, 3> lines;
  lines.fill(FixedText<4>("old"));
  InternalSink sink(internal(lines));
  write_records(parse_format("(A/A)"), std::array<OutputItem, 2>{item("ab"), item("cd")}, sink);
  EXPECT_EQ(lines[0], "ab  ");
  EXPECT_EQ(lines[1], "cd  ");
  // The statement writes two records, yet the third element loses its "old" too: elements that
  // receive no record are blanked.
  EXPECT_EQ(lines[2], "    ");

  std::int32_t a = 0, b = 0, c = 0;
  lines = {FixedText<4>("  12"), FixedText<4>("  34"), FixedText<4>("  56")};
  InternalSource source(internal(lines));
  read_records(parse_format("(I4)"), std::array<InputItem, 3>{item(a), item(b), item(c)}, source);
  EXPECT_EQ(c, 56);
  // A second source starts again at the first element. Four items at one per record need a fourth
  // element, which an array of three reports as the end of the file.
  InternalSource short_source(internal(lines));
  std::array<std::int32_t, 4> four{};
  EXPECT_EQ(error_of([&] {
              read_records(parse_format("(I4)"), std::array<InputItem, 1>{item(four)},
                           short_source);
            }),
            ErrorNumber::end_of_file);
}

TEST(InternalRecords, OutputPastTheEndOfTheVariable) {
  // The variable holds one record of four columns. Even (I1,/) with nothing after the slash fails,
  // because the slash itself has to move to a second record.
  const struct {
    std::string_view format;
    std::size_t items;
    ErrorNumber number;
  } cases[] = {
      {"(I5)", 1, ErrorNumber::field_past_record},
      {"(5X)", 0, ErrorNumber::field_past_record},
      {"(4X,I1)", 1, ErrorNumber::position_past_record},
      {"(3X,'ab')", 0, ErrorNumber::literal_past_record},
      {"(I1,/,I1)", 2, ErrorNumber::position_past_record},
      {"(I1,/)", 1, ErrorNumber::position_past_record},
  };
  for (const auto& c : cases) {
    FixedText<4> word;
    InternalSink sink(internal(word));
    const std::array<std::int32_t, 2> v{1, 2};
    const std::array<OutputItem, 1> items{elements(v, c.items)};
    EXPECT_EQ(error_of([&] { write_records(parse_format(c.format), items, sink); }), c.number)
        << c.format;
  }
}

TEST(StatementOutcome, ExitsTakeErrorsAndEndOfFile) {
  std::int32_t n = 0;
  // These two bodies give the two kinds of failure that the exits tell apart: a character that is
  // no digit, and a source with no record at all.
  auto bad_number = [&] { read_from({"AB"}, "(I3)", n); };
  auto no_record = [&] { read_from({}, "(I3)", n); };
  const auto here = std::source_location::current();
  EXPECT_EQ(run_statement(err_exit, here, bad_number), Outcome::error);
  EXPECT_EQ(run_statement(end_exit, here, no_record), Outcome::end);
  // With both exits given, the end of the file still comes back as end and is not merged into
  // error.
  EXPECT_EQ(run_statement(err_end_exit, here, no_record), Outcome::end);
  EXPECT_EQ(run_statement(Exits{}, here, [&] { read_from({"12"}, "(I3)", n); }), Outcome::ok);
  EXPECT_EQ(n, 12);
  try {
    // An exit takes only its own kind. With just the end exit, a bad number leaves run_statement
    // as an IoError that carries the location passed in, so the report points at the statement and
    // not at the code that found the error.
    run_statement(end_exit, here, bad_number);
    ADD_FAILURE() << "no error";
  } catch (const IoError& e) {
    EXPECT_EQ(e.number(), ErrorNumber::bad_integer_char);
    EXPECT_EQ(e.where().line(), here.line());
  }
  try {
    run_statement(err_exit, here, no_record);
    ADD_FAILURE() << "no error";
  } catch (const IoError& e) {
    // The reverse case: the error exit does not take the end of the file, so that is thrown as
    // well.
    EXPECT_EQ(e.number(), ErrorNumber::end_of_file);
  }
}

}  // namespace
}  // namespace quorvan::io
