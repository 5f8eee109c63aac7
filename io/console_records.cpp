// The console as a sink and source of records.
#include <string>

#include "io/records.h"
#include "io/run_errors.h"
#include "platform/console.h"

namespace quorvan::io {

namespace {

constexpr char ctrl_z = 26;

class ConsoleSink final : public RecordSink {
 public:
  // On the console the record never had a line end after it, so an
  // unterminated record is written the same way.
  void put(std::string_view record, bool) override { platform::write_console_record(record); }
};

class ConsoleSource final : public RecordSource {
 public:
  RecordStatus get(std::string& record) override {
    if (!platform::read_console_line(record)) return RecordStatus::end_of_file;
    if (!record.empty() && record.front() == ctrl_z) return RecordStatus::end_of_file;
    if (record.size() > max_record) throw TransferError{ioerr::record_too_long};
    return RecordStatus::ok;
  }
};

}  // namespace

RecordSink& console_sink() {
  static ConsoleSink sink;
  return sink;
}

RecordSource& console_source() {
  static ConsoleSource source;
  return source;
}

}  // namespace quorvan::io
