/*
 * Passes records to and from the console, turning a refused write or an over-long line into a
 * TransferError.
 */
#include "io/console_records.h"

#include "io/run_errors.h"

namespace quorvan::io {

namespace {

constexpr char ctrl_z = 26;

}  // namespace

void ConsoleSink::put(std::string_view record, bool) {
  if (!console_.write_record(record))
    throw TransferError{ErrorNumber::file_refused, "standard output"};
}

RecordStatus ConsoleSource::get(std::string& record) {
  if (!console_.read_line(record)) return RecordStatus::end_of_file;
  // Tested before the length, so a line starting with Ctrl-Z ends the input however long it is.
  if (!record.empty() && record.front() == ctrl_z) return RecordStatus::end_of_file;
  if (record.size() > max_record) throw TransferError{ErrorNumber::record_too_long};
  return RecordStatus::ok;
}

}  // namespace quorvan::io
