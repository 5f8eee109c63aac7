// Records kept in memory, standing in for a unit in tests of the format
// interpreter.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "io/format.h"
#include "io/format_statement.h"
#include "io/items.h"
#include "io/records.h"
#include "io/run_errors.h"

namespace quorvan::io::testing {

class MemorySink final : public RecordSink {
 public:
  explicit MemorySink(std::size_t capacity = max_record) : capacity_(capacity) {}
  void put(std::string_view record, bool terminated) override {
    records.emplace_back(record);
    if (!terminated) unterminated.push_back(records.size() - 1);
  }
  void end_statement() override { ++statements; }
  std::size_t capacity() const override { return capacity_; }

  std::vector<std::string> records;
  std::vector<std::size_t> unterminated;  // indexes of records without line end
  int statements = 0;

 private:
  std::size_t capacity_;
};

class MemorySource final : public RecordSource {
 public:
  explicit MemorySource(std::vector<std::string> records) : records_(std::move(records)) {}
  RecordStatus get(std::string& record) override {
    if (next_ == records_.size()) return RecordStatus::end_of_file;
    record = records_[next_++];
    return RecordStatus::ok;
  }
  std::size_t records_read() const { return next_; }

 private:
  std::vector<std::string> records_;
  std::size_t next_ = 0;
};


// The records one output statement writes.
template <class... Ts>
std::vector<std::string> written(std::string_view format, const Ts&... values) {
  MemorySink sink;
  const std::array<OutputItem, sizeof...(Ts)> items{item(values)...};
  write_records(parse_format(format), items, sink);
  return sink.records;
}

// The error number of a statement body; none when it succeeds.
template <class Body>
std::optional<ErrorNumber> error_of(Body&& body) {
  try {
    body();
  } catch (const TransferError& e) {
    return e.number;
  }
  return std::nullopt;
}

// Reads items from the given records.
template <class... Ts>
void read_from(std::vector<std::string> records, std::string_view format, Ts&... values) {
  MemorySource source(std::move(records));
  const std::array<InputItem, sizeof...(Ts)> items{item(values)...};
  read_records(parse_format(format), items, source);
}

}  // namespace quorvan::io::testing
