#include "io/file_unit.h"

#include <utility>

#include "io/run_errors.h"

namespace quorvan::io {

namespace {

constexpr char ctrl_z = 26;
constexpr std::size_t chunk_size = 4096;

}  // namespace

std::string file_description(std::string_view name, const std::filesystem::path& path) {
  std::error_code failure;
  const std::filesystem::path absolute = std::filesystem::absolute(path, failure);
  const std::filesystem::path shown = failure ? path : absolute.lexically_normal();
  return std::string(name) + " (resolved to " + shown.string() + ")";
}

FileUnit::FileUnit(std::string name, std::filesystem::path path, Status status,
                   platform::File file)
    : name_(std::move(name)), path_(std::move(path)), status_(status), file_(std::move(file)) {}

void FileUnit::open_first(platform::OpenMode mode) {
  if (file_.is_open()) return;
  if (auto f = platform::File::open(path_, mode)) {
    file_ = std::move(*f);
    return;
  }
  std::error_code ec;
  const bool gone = mode == platform::OpenMode::existing && !std::filesystem::exists(path_, ec);
  throw TransferError{gone ? ErrorNumber::open_old_missing : ErrorNumber::file_refused,
                      file_description(name_, path_)};
}

void FileUnit::put(std::string_view record, bool terminated) {
  open_for_write();
  std::string bytes(record);
  if (terminated) bytes.append("\r\n");
  if (!file_.write_at(position_, bytes)) throw TransferError{ErrorNumber::file_refused};
  position_ += bytes.size();
}

bool FileUnit::fill(std::uint64_t at, std::string& chunk) {
  chunk.resize(chunk_size);
  const auto n = file_.read_at(at, chunk);
  if (!n) throw TransferError{ErrorNumber::file_refused};
  chunk.resize(*n);
  return *n > 0;
}

RecordStatus FileUnit::get(std::string& record) {
  open_for_read();
  record.clear();
  // Read afresh from the file each time, so that records another unit wrote
  // to the same file are seen.
  std::string chunk;
  std::uint64_t chunk_at = position_;
  if (!fill(chunk_at, chunk) || chunk.front() == ctrl_z) return RecordStatus::end_of_file;

  std::uint64_t length = 0;
  bool pending_cr = false;
  for (std::size_t i = 0;; ++i) {
    if (i == chunk.size()) {
      chunk_at += chunk.size();
      i = 0;
      if (!fill(chunk_at, chunk)) throw TransferError{ErrorNumber::no_line_end};
    }
    const char c = chunk[i];
    if (pending_cr && c == '\n') {
      position_ = chunk_at + i + 1;
      break;
    }
    if (pending_cr) {
      // The CR on its own was data.
      if (record.size() <= max_record) record.push_back('\r');
      ++length;
    }
    pending_cr = c == '\r';
    if (!pending_cr) {
      if (record.size() <= max_record) record.push_back(c);
      ++length;
    }
  }
  if (length > max_record) throw TransferError{ErrorNumber::record_too_long};
  return RecordStatus::ok;
}

void FileUnit::close() {
  file_.close();
  if (status_ == Status::scratch) platform::remove_file(path_);
}

}  // namespace quorvan::io
