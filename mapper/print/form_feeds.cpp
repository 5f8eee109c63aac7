/*
 * Writes page breaks to the print file, unconditionally or for one printer only.
 */
#include "mapper/print/form_feeds.h"

#include "io/statements.h"
#include "mapper/unit_numbers.h"

namespace quorvan {

namespace {

const char FORM_FEED = '\f';

}  // namespace

void write_page_end(FormFeedFormat format) {
  // The single item uses up the first A and output stops at the next one, so the slashes are never
  // reached.
  switch (format) {
    case FormFeedFormat::plain: io::write(PRINT_FILE, "(4A)", FORM_FEED); break;
    case FormFeedFormat::one_slash: io::write(PRINT_FILE, "(4A,/)", FORM_FEED); break;
    case FormFeedFormat::two_slashes: io::write(PRINT_FILE, "(4A,//)", FORM_FEED); break;
  }
}

void write_separation(Printer IPRINT, FormFeedFormat format) {
  if (IPRINT == Printer::wide_carriage) write_page_end(format);
}

}  // namespace quorvan
