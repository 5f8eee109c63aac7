/*
 * Writes each form-feed format and the separation for several printers into one real print file,
 * then compares its bytes.
 */
#include "mapper/print/form_feeds.h"

#include <gtest/gtest.h>

#include "io/statements.h"
#include "mapper/unit_numbers.h"
#include "tests/support/memory_console.h"
#include "tests/support/temp_dir.h"

namespace quorvan {
namespace {

using testing::InDirectory;
using testing::read_bytes;
using testing::TempDir;

TEST(FormFeeds, EveryFormatWritesOneRecordAndOnlyPrinterFourSeparates) {
  TempDir dir;
  InDirectory in(dir.path());
  const testing::MemoryIo run_io;
  io::open(PRINT_FILE, "QUORVN.OUT", io::Status::new_file);
  write_page_end(FormFeedFormat::plain);
  write_page_end(FormFeedFormat::one_slash);
  write_page_end(FormFeedFormat::two_slashes);
  // The three page ends give one form feed each, whatever the format. These four printers add
  // nothing and the wide carriage adds the fourth.
  for (int printer : {1, 3, 5, 7}) write_separation(Printer{printer}, FormFeedFormat::two_slashes);
  write_separation(Printer::wide_carriage, FormFeedFormat::one_slash);
  io::close(PRINT_FILE);
  EXPECT_EQ(read_bytes(dir / "QUORVN.OUT"), "\f\r\n\f\r\n\f\r\n\f\r\n");
}

}  // namespace
}  // namespace quorvan
