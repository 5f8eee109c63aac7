// Test support: run a program of the build with bytes on its standard input
// in a directory of the test's own, and collect what it did.
#pragma once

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

struct ProcessOptions {
  std::filesystem::path cwd;                       // default: the current one
  std::map<std::string, std::string> env;          // set or override
  std::vector<std::string> unset_env;              // remove
  double timeout_seconds = 60;                     // killed after this
};

ProcessResult run_process(const std::string& program, const std::vector<std::string>& args,
                          const std::string& input, const ProcessOptions& options = {});

}  // namespace quorvan::testing
