// The console as a sink and source of records.
#pragma once

#include <string>
#include <string_view>

#include "io/records.h"
#include "platform/console.h"

namespace quorvan::io {

class ConsoleSink final : public RecordSink {
 public:
  explicit ConsoleSink(platform::Console& console) : console_(console) {}
  // On the console the record never had a line end after it, so an
  // unterminated record is written the same way. A record the console
  // refuses is a failed write of standard output.
  void put(std::string_view record, bool terminated) override;

 private:
  platform::Console& console_;
};

class ConsoleSource final : public RecordSource {
 public:
  explicit ConsoleSource(platform::Console& console) : console_(console) {}
  // A line, or end of file at the end of input or at a line that begins
  // with Ctrl-Z. Throws TransferError for a line over 1024 characters.
  RecordStatus get(std::string& record) override;

 private:
  platform::Console& console_;
};

}  // namespace quorvan::io
