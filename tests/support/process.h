// Test support: run a program of the build with bytes on its standard input
// in a directory of the test's own, and collect what it did.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace quorvan::testing {

struct ProcessResult {
  int status = -1;        // exit status, or 128 + signal
  std::string out;        // standard output, byte for byte
  std::string err;        // standard error
};

// Where a standard output stream of the program goes.
enum class Stream {
  collected,  // a pipe that the test reads to its end
  closed,     // no descriptor at all
  full,       // /dev/full: every write fails
};

struct ProcessOptions {
  std::filesystem::path cwd;                       // default: the current one
  std::map<std::string, std::string> env;          // set or override
  std::vector<std::string> unset_env;              // remove
  double timeout_seconds = 60;                     // killed after this
  Stream out = Stream::collected;
  Stream err = Stream::collected;
  // Collected standard output read up to this many bytes, then its pipe
  // closed, as `program | head -c N` does.
  std::size_t out_limit = SIZE_MAX;
};

ProcessResult run_process(const std::string& program, const std::vector<std::string>& args,
                          const std::string& input, const ProcessOptions& options = {});

}  // namespace quorvan::testing
