// Where finished records go and where records to read come from: the seam
// between the format-text interpreter (which builds and edits records) and
// the units (which keep files, the console and their positions).
#pragma once

#include <cstddef>
#include <exception>
#include <source_location>
#include <string>
#include <string_view>
#include <utility>

#include "io/run_errors.h"
#include "io/unit.h"

namespace quorvan::io {

// Thrown by sinks, sources and the format interpreter; the statement turns
// it into IoError at its own source location, or into its error or end exit.
class TransferError : public std::exception {
 public:
  explicit TransferError(ErrorNumber error_number, std::string concerns = {})
      : number(error_number), detail(std::move(concerns)) {}
  // The message of the error number.
  const char* what() const noexcept override;

  ErrorNumber number;
  std::string detail;  // as IoError's
};

// Most characters a file or console record may hold.
inline constexpr std::size_t max_record = 1024;

class RecordSink {
 public:
  virtual ~RecordSink() = default;
  // One finished record. `terminated` is false for the record that is
  // current when a statement whose format met "\" ends.
  // Throws TransferError when the file refuses the write.
  virtual void put(std::string_view record, bool terminated) = 0;
  // Called once when a statement ends, after its last record.
  virtual void end_statement() {}
  // Characters one record may hold.
  virtual std::size_t capacity() const { return max_record; }
};

enum class RecordStatus { ok, end_of_file };

class RecordSource {
 public:
  virtual ~RecordSource() = default;
  // The next record, without its line end. Throws TransferError (3023 for a
  // last line without its line end, 3024 for a record over 1024 characters).
  virtual RecordStatus get(std::string& record) = 0;
};

// The sink or source of a connected unit, or of the console, in the context
// in use (io/context.h). Throw TransferError (unit_not_connected, or an error
// of the first transfer's opening) when the unit cannot transfer.
RecordSink& unit_sink(Unit unit);
RecordSource& unit_source(Unit unit);
RecordSink& console_sink();
RecordSource& console_source();

}  // namespace quorvan::io
