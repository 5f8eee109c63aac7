// Form-feed records of the print file (unit 7): the byte 0C alone on a
// record, written with one of three format texts that all give 0C 0D 0A.
#pragma once

#include "mapper/print/printer.h"

namespace quorvan {

enum class FormFeedFormat {
  plain,        // "(4A)"
  one_slash,    // "(4A,/)"
  two_slashes,  // "(4A,//)"
};

// A page end: written for every printer.
void write_page_end(FormFeedFormat format);
// A separation between two maps that otherwise share a page: only the
// wide-carriage printer (4) gets it.
void write_separation(Printer IPRINT, FormFeedFormat format);

}  // namespace quorvan
