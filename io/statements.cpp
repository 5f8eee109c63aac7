/*
 * Runs formatted transfers: write_items and read_items share one template that fetches the parsed
 * format, picks the text variable, console or unit held by the target, and edits the items through
 * it. write_list and read_list use no format and handle a single console record. All four work
 * inside run_statement, which turns a TransferError into an exit or an IoError at the caller's
 * place.
 */
#include <string>
#include <variant>

#include "io/context.h"
#include "io/format.h"
#include "io/format_cache.h"
#include "io/format_statement.h"
#include "io/internal_records.h"
#include "io/records.h"
#include "io/run_errors.h"
#include "io/statements.h"
#include "platform/run_end.h"

namespace quorvan::io {

namespace {

// Output and Input offer the same member names, so statement() can be written once for both
// directions.
struct Output {
  using Internal = InternalSink;
  static RecordSink& console() { return console_sink(); }
  static RecordSink& unit(Unit n) { return unit_sink(n); }
  static void run(const Format& f, std::span<const OutputItem> items, RecordSink& sink) {
    write_records(f, items, sink);
  }
};

struct Input {
  using Internal = InternalSource;
  static RecordSource& console() { return console_source(); }
  static RecordSource& unit(Unit n) { return unit_source(n); }
  static void run(const Format& f, std::span<const InputItem> items, RecordSource& source) {
    read_records(f, items, source);
  }
};

template <class Direction, class Item>
Outcome statement(Exits exits, const Target& target, const FormatText& fmt,
                  std::span<const Item> items) {
  return run_statement(exits, fmt.where(), [&] {
    // The format is parsed before an internal target is blanked, so a bad
    // format leaves the variable as it was.
    const auto format = cached_format(fmt.text());
    if (const auto* variable = std::get_if<Internal>(&target)) {
      typename Direction::Internal records(*variable);
      Direction::run(*format, items, records);
    } else if (std::holds_alternative<Console>(target)) {
      Direction::run(*format, items, Direction::console());
    } else {
      // The unit is looked up inside the body, after the format has parsed, so an unconnected unit
      // also reaches the statement's error exit.
      Direction::run(*format, items, Direction::unit(std::get<Unit>(target)));
    }
  });
}

}  // namespace

void write_items(const Target& to, const FormatText& fmt, std::span<const OutputItem> items) {
  (void)statement<Output>(Exits{}, to, fmt, items);
}

Outcome write_items(Exits exits, const Target& to, const FormatText& fmt,
                    std::span<const OutputItem> items) {
  return statement<Output>(exits, to, fmt, items);
}

Outcome read_items(Exits exits, const Target& from, const FormatText& fmt,
                   std::span<const InputItem> items) {
  return statement<Input>(exits, from, fmt, items);
}

void write_list(std::string_view text, std::source_location where) {
  run_statement(Exits{}, where, [&] {
    RecordSink& sink = console_sink();
    std::string record(1, ' ');
    record.append(text);
    try {
      // The leading blank counts towards the limit: a capacity of 1024 leaves 1023 characters for
      // the text.
      if (record.size() > sink.capacity()) throw TransferError{ErrorNumber::field_past_record};
      sink.put(record, true);
    } catch (...) {
      // Ends the statement on the failing path too. The normal call stands outside the try, so a
      // throw from it does not end the statement twice.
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
      throw TransferError{ErrorNumber::end_of_file};
  });
}

void pause(std::string_view text) { platform::pause(context().console(), text); }

}  // namespace quorvan::io
