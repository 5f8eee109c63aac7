// A text variable, or an array of texts, as the records of an internal
// write or read: one element per record.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "io/records.h"
#include "io/statements.h"

namespace quorvan::io {

class InternalSink final : public RecordSink {
 public:
  // Fills every element with blanks first.
  explicit InternalSink(const Internal& variable);
  // Past the last element there is no room: a record there is an error.
  void put(std::string_view record, bool terminated) override;
  std::size_t capacity() const override;

 private:
  Internal variable_;
  std::size_t next_ = 0;
};

class InternalSource final : public RecordSource {
 public:
  explicit InternalSource(const Internal& variable) : variable_(variable) {}
  // Past the last element: end of file.
  RecordStatus get(std::string& record) override;

 private:
  Internal variable_;
  std::size_t next_ = 0;
};

}  // namespace quorvan::io
