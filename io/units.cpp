/*
 * Connects unit numbers to files and hands the connected file to the statements that transfer
 * records. connect() works out an opening and returns either a built unit or an error number with
 * the file it concerns; UnitTable::open stores the one or reports the other, and the free open()
 * turns a report into an exception or an outcome. Connected numbers are in units_, numbers whose
 * transfers must fail in refused_. Both open and refuse begin with close(), which clears a number
 * from both maps, so no number is ever in the two at once.
 */
#include "io/units.h"

#include <filesystem>
#include <optional>
#include <string>

#include "io/context.h"
#include "io/run_errors.h"
#include "platform/files.h"

namespace quorvan::io {

namespace {

using platform::Found;
using platform::OpenMode;

// The number and the file concerned, or the unit built, of one opening.
struct Opening {
  std::optional<ErrorNumber> error;
  std::unique_ptr<FileUnit> unit;
  std::string file;
};

// Without a name the description stays empty, so a report of a nameless opening has no file to
// show.
Opening failed(ErrorNumber error, std::string_view name = {},
               const platform::HostFile& host = {}) {
  return Opening{error, nullptr, name.empty() ? std::string() : file_description(name, host.path)};
}

Opening opened(std::string_view name, platform::HostFile host, Status status, platform::File file) {
  return Opening{std::nullopt,
                 std::make_unique<FileUnit>(std::string(name), std::move(host.path), status,
                                            std::move(file)),
                 {}};
}

// Unit 8 gives "fort8". refuse() uses the same name, so a report on a refused scratch unit names
// the file that an opening would have used.
std::string scratch_name(Unit unit) { return "fort" + std::to_string(unit.number()); }

Opening connect(Unit unit, std::string_view name, Status status) {
  name = platform::trim_name(name);
  switch (status) {
    case Status::old_file: {
      if (name.empty()) return failed(ErrorNumber::open_old_no_name);
      platform::HostFile host = platform::find_file(name);
      if (host.found != Found::file) return failed(ErrorNumber::open_old_missing, name, host);
      // The empty File means that nothing is open yet: sink() or source() has it opened at the
      // first transfer.
      return opened(name, std::move(host), status, platform::File{});
    }
    case Status::new_file: {
      if (name.empty()) return failed(ErrorNumber::open_new_no_name);
      platform::HostFile host = platform::find_file(name);
      // Looked up before creating, so that a name already taken gets its own error number and not
      // file_refused.
      if (host.found != Found::nothing) return failed(ErrorNumber::open_new_exists, name, host);
      auto file = platform::File::open(host.path, OpenMode::create_new);
      if (!file) return failed(ErrorNumber::file_refused, name, host);
      return opened(name, std::move(host), status, std::move(*file));
    }
    case Status::scratch: {
      if (!name.empty())
        return failed(ErrorNumber::open_scratch_named, name, platform::find_file(name));
      // A file of that name left by an earlier run is emptied and reused.
      const std::string scratch = scratch_name(unit);
      platform::HostFile host = platform::find_file(scratch);
      auto file = platform::File::open(host.path, OpenMode::create_empty);
      if (!file) return failed(ErrorNumber::file_refused, scratch, host);
      // Absolute, so that closing the unit deletes this file whatever the
      // current directory is by then.
      std::error_code ec;
      std::filesystem::path path = std::filesystem::absolute(host.path, ec);
      // When no absolute path can be formed, the path stays as find_file gave it and the opening
      // still succeeds.
      if (!ec) host.path = std::move(path);
      return opened(scratch, std::move(host), status, std::move(*file));
    }
  }
  return failed(ErrorNumber::file_refused);
}

}  // namespace

std::optional<ErrorNumber> UnitTable::open(Unit unit, std::string_view name, Status status,
                                           std::string* file) {
  // Closing comes first because emplace does not replace an existing entry. It also means that a
  // failed opening has already lost the earlier connection.
  close(unit);
  Opening opening = connect(unit, name, status);
  if (opening.unit) units_.emplace(unit, std::move(opening.unit));
  // After a success this empties the caller's text, as an opened unit carries no description.
  if (file != nullptr) *file = std::move(opening.file);
  return opening.error;
}

void UnitTable::rewind(Unit unit) {
  if (auto it = units_.find(unit); it != units_.end()) it->second->rewind();
}

void UnitTable::close(Unit unit) {
  refused_.erase(unit);
  if (auto it = units_.find(unit); it != units_.end()) {
    // Dropping the FileUnit alone would leave a scratch file on disk; its close() has to run while
    // the entry still exists.
    it->second->close();
    units_.erase(it);
  }
}

void UnitTable::close_all() {
  for (auto& [number, unit] : units_) unit->close();
  units_.clear();
  refused_.clear();
}

void UnitTable::refuse(Unit unit, std::string_view name) {
  close(unit);
  name = platform::trim_name(name);
  const std::string file = name.empty() ? scratch_name(unit) : std::string(name);
  refused_.emplace(unit, file_description(file, platform::find_file(file).path));
}

FileUnit& UnitTable::connected(Unit unit) {
  // Refused numbers are looked up first, since they are missing from units_ too and would
  // otherwise be reported as unit_not_connected, without the file's name.
  if (auto it = refused_.find(unit); it != refused_.end())
    throw TransferError{ErrorNumber::file_refused, it->second};
  auto it = units_.find(unit);
  if (it == units_.end()) throw TransferError{ErrorNumber::unit_not_connected};
  return *it->second;
}

RecordSink& UnitTable::sink(Unit unit) {
  FileUnit& u = connected(unit);
  // Runs each time a sink is asked for, not just at the first transfer.
  u.open_for_write();
  return u;
}

RecordSource& UnitTable::source(Unit unit) {
  FileUnit& u = connected(unit);
  u.open_for_read();
  return u;
}

// With no exits a failure throws, so the discarded outcome can only be ok.
void open(Unit unit, std::string_view name, Status status, std::source_location where) {
  std::string message;
  (void)open(Exits{}, unit, name, status, message, where);
}

Outcome open(Exits exits, Unit unit, std::string_view name, Status status,
             std::source_location where) {
  std::string message;
  return open(exits, unit, name, status, message, where);
}

Outcome open(Exits exits, Unit unit, std::string_view name, Status status, std::string& message,
             std::source_location where) {
  std::string file;
  const auto error = context().units().open(unit, name, status, &file);
  if (!error) return Outcome::ok;
  IoError failure(*error, where, {}, std::move(file));
  // Only the error exit counts here: an opening given end_exit alone still throws. The caller's
  // message is written on failure and left untouched on success.
  if (!exits.error) throw failure;
  message = failure.message();
  return Outcome::error;
}

void rewind(Unit unit, std::source_location) { context().units().rewind(unit); }

void close(Unit unit, std::source_location) { context().units().close(unit); }

}  // namespace quorvan::io
