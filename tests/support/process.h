// Test support: run a program of the build with bytes on its standard input
// in a directory of the test's own, and collect what it did.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace quorvan::test {

struct ProcessResult {
  int status = -1;        // exit status, or 128 + signal
  std::string out;        // standard output, byte for byte
  std::string err;        // standard error
};

struct ProcessOptions {
  std::filesystem::path cwd;                       // default: the current one
  std::map<std::string, std::string> env;          // set or override
  std::vector<std::string> unset_env;              // remove
  double timeout_seconds = 60;                     // killed after this
};

ProcessResult run_process(const std::string& program, const std::vector<std::string>& args,
                          const std::string& input, const ProcessOptions& options = {});

// A fresh directory under the system's temporary directory, removed with
// everything in it when the object goes.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

std::string read_file(const std::filesystem::path& p);
void write_file(const std::filesystem::path& p, const std::string& bytes);

}  // namespace quorvan::test
