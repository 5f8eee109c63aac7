// One unit connected to a file: its name, open status, whether the file is
// open yet, and the one position that reads and writes share.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "io/records.h"
#include "io/statements.h"
#include "platform/files.h"

namespace quorvan::io {

// A file as an error report names it: the name as typed, then the path it
// resolved to, e.g. "C:TANID.DAT (resolved to /data/TANID.DAT)".
std::string file_description(std::string_view name, const std::filesystem::path& path);

class FileUnit final : public RecordSink, public RecordSource {
 public:
  // `name` is the name as typed, `path` the file it names. `file` is open
  // for "NEW" and "SCRATCH"; an "OLD" unit opens its file at its first
  // transfer.
  FileUnit(std::string name, std::filesystem::path path, Status status, platform::File file);

  // The record and CR LF (no CR LF when not `terminated`), at the position.
  void put(std::string_view record, bool terminated) override;
  // The record at the position; the position moves past its CR LF.
  RecordStatus get(std::string& record) override;

  // The first transfer of an "OLD" unit opens its file: a read from its
  // start, a write on the file made anew, empty. Throw TransferError.
  void open_for_read() { open_first(platform::OpenMode::existing); }
  void open_for_write() { open_first(platform::OpenMode::create_empty); }

  // Back to the start; nothing is cut off the file.
  void rewind() { position_ = 0; }
  // Disconnects; a scratch file is deleted.
  void close();

 private:
  void open_first(platform::OpenMode mode);
  // The bytes from `at` into `chunk`; false at the end of the file.
  bool fill(std::uint64_t at, std::string& chunk);

  std::string name_;
  std::filesystem::path path_;
  Status status_;
  platform::File file_;
  std::uint64_t position_ = 0;
};

}  // namespace quorvan::io
