/*
 * Treats a text variable as numbered records. The sink's blank fill pads short records, and the
 * source hands back whole elements, trailing blanks included.
 */
#include "io/internal_records.h"

#include <algorithm>

#include "io/run_errors.h"

namespace quorvan::io {

InternalSink::InternalSink(const Internal& variable) : variable_(variable) {
  std::fill_n(variable_.data, variable_.length * variable_.records, ' ');
}

void InternalSink::put(std::string_view record, bool /*terminated*/) {
  if (next_ >= variable_.records) throw TransferError{ErrorNumber::position_past_record};
  // With elements of 10 characters, record 2 starts at offset 20; the tail keeps its blanks.
  std::copy(record.begin(), record.end(), variable_.data + next_ * variable_.length);
  ++next_;
}

std::size_t InternalSink::capacity() const {
  return next_ < variable_.records ? variable_.length : 0;
}

RecordStatus InternalSource::get(std::string& record) {
  if (next_ >= variable_.records) return RecordStatus::end_of_file;
  record.assign(variable_.data + next_ * variable_.length, variable_.length);
  ++next_;
  return RecordStatus::ok;
}

}  // namespace quorvan::io
