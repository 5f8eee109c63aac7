// The unit table: which unit numbers are connected to which files. Any
// number of units may be connected at once, each on its own position.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "io/file_unit.h"
#include "io/records.h"
#include "io/statements.h"

namespace quorvan::io {

class UnitTable {
 public:
  // Connects `unit`, first disconnecting whatever it was connected to.
  // The error number when it cannot (the unit is then left unconnected)
  // and, in `file` when given, the file_description() of the file it
  // concerns (empty when no name was needed and none given).
  std::optional<ErrorNumber> open(Unit unit, std::string_view name, Status status,
                                  std::string* file = nullptr);
  // Rewinding or closing a unit that is not connected does nothing.
  // Closing deletes the file of a scratch unit: at a stop, close_all() is
  // what deletes the run log. A table destroyed without it leaves them.
  void rewind(Unit unit);
  void close(Unit unit);
  void close_all();
  // Leaves `unit` unconnected, each transfer on it refused as a failed
  // write of the file `name` (a blank name: the unit's scratch file): an
  // output file that could not be opened, after the user was told. An open
  // connects it again.
  void refuse(Unit unit, std::string_view name);

  // Open the file of an "OLD" unit at its first transfer. Throw
  // TransferError: unit_not_connected, file_refused naming the file of a
  // refused unit, or the error of that opening.
  RecordSink& sink(Unit unit);
  RecordSource& source(Unit unit);

 private:
  FileUnit& connected(Unit unit);
  // Node-based, so a unit's sink and source stay where they are while other
  // units open and close.
  std::map<Unit, std::unique_ptr<FileUnit>> units_;
  std::map<Unit, std::string> refused_;  // unit, its file as a report names it
};

}  // namespace quorvan::io
