/*
 * Runs each transfer as one statement under run_statement, handing it the exits, the source
 * location and the work as a lambda. Formatted transfers get their parsed format from
 * cached_format, then pick a record sink or source by the kind of target. The list forms work on
 * the console alone, one record a call and without a format.
 */
#include <string>
#include <variant>

#include "mapper/format.h"
#include "mapper/format_statement.h"
#include "mapper/internal_records.h"
#include "mapper/io.h"
#include "mapper/records.h"
#include "mapper/run_errors.h"

namespace quorvan::io {

void write_items(const Target& to, const FormatText& fmt, std::span<const Item> items) {
  (void)write_items(Exits{}, to, fmt, items);
}

Outcome write_items(Exits exits, const Target& to, const FormatText& fmt,
                    std::span<const Item> items) {
  return run_statement(exits, fmt.where, [&] {
    // The format is parsed before an internal target is blanked, so a bad
    // format leaves the variable as it was.
    const auto format = cached_format(fmt.text);
    if (const auto* variable = std::get_if<Internal>(&to)) {
      InternalSink sink(*variable);
      write_records(*format, items, sink);
    } else if (std::holds_alternative<Console>(to)) {
      write_records(*format, items, console_sink());
    } else {
      // What is left is taken as a unit number; a further kind of target needs its own branch
      // above, or std::get throws.
      write_records(*format, items, unit_sink(std::get<int>(to)));
    }
  });
}

Outcome read_items(Exits exits, const Target& from, const FormatText& fmt,
                   std::span<const Item> items) {
  return run_statement(exits, fmt.where, [&] {
    const auto format = cached_format(fmt.text);
    if (const auto* variable = std::get_if<Internal>(&from)) {
      InternalSource source(*variable);
      read_records(*format, items, source);
    } else if (std::holds_alternative<Console>(from)) {
      read_records(*format, items, console_source());
    } else {
      read_records(*format, items, unit_source(std::get<int>(from)));
    }
  });
}

void write_list(std::string_view text, std::source_location where) {
  run_statement(Exits{}, where, [&] {
    RecordSink& sink = console_sink();
    // The leading blank is carriage control and counts towards the capacity, so the text itself
    // has one character less.
    const std::string record = " " + std::string(text);
    try {
      if (record.size() > sink.capacity()) throw TransferError{ioerr::field_past_record};
      sink.put(record, true);
    } catch (...) {
      // A failed statement is ended too. The call for the good case stands outside the try, so a
      // throw from it cannot end the statement twice.
      sink.end_statement();
      throw;
    }
    sink.end_statement();
  });
}

void read_list(std::source_location where) {
  run_statement(Exits{}, where, [&] {
    std::string ignored;
    if (console_source().get(ignored) == RecordStatus::end_of_file)
      throw TransferError{ioerr::end_of_file};
  });
}

}  // namespace quorvan::io
