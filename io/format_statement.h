// One formatted statement run against the records of its destination or
// source, and the turning of its errors into the statement's outcome.
#pragma once

#include <source_location>
#include <span>

#include "io/format.h"
#include "io/items.h"
#include "io/records.h"
#include "io/run_errors.h"
#include "io/statements.h"

namespace quorvan::io {

// Edits the items under the format into records of `sink`. Records already
// finished stay written when an error stops the statement; the record being
// built is dropped.
void write_records(const Format& format, std::span<const OutputItem> items, RecordSink& sink);

// Reads the items under the format from records of `source`; items read
// before an error keep their values. End of file throws
// TransferError{ErrorNumber::end_of_file}.
void read_records(const Format& format, std::span<const InputItem> items, RecordSource& source);

// Runs a statement: an error or end of file becomes its outcome when the
// statement has that exit, else IoError at the statement's place.
template <class Body>
Outcome run_statement(Exits exits, const std::source_location& where, Body&& body) {
  try {
    body();
    return Outcome::ok;
  } catch (const TransferError& e) {
    if (e.number == ErrorNumber::end_of_file ? exits.end : exits.error)
      return e.number == ErrorNumber::end_of_file ? Outcome::end : Outcome::error;
    throw IoError(e.number, where, {}, e.detail);
  }
}

}  // namespace quorvan::io
