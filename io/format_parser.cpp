/*
 * Turns format text into a Format, throwing the parser's first error as a TransferError instead of
 * returning it.
 */
#include "io/format_parser.h"

#include <string_view>
#include <utility>

#include "io/format.h"
#include "io/records.h"

namespace quorvan::io {

Format parse_format(std::string_view text) {
  ParsedFormat parsed = parse_format_text(text);
  if (parsed.error) throw TransferError{*parsed.error};
  return std::move(parsed.format);
}

}  // namespace quorvan::io
