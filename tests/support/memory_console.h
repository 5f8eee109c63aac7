// Test support: a console kept in memory, and a run's input/output context
// on it, in use while the object lives.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "io/context.h"
#include "platform/console.h"

namespace quorvan::testing {

class MemoryConsole final : public platform::Console {
 public:
  explicit MemoryConsole(std::string input = {}) : input_(std::move(input)) {}

  // What the next reads take, in place of what was left.
  void set_input(std::string input) {
    input_ = std::move(input);
    read_ = 0;
  }
  // The console bytes written since the last call.
  std::string take_output() { return std::exchange(out, {}); }

  // A pause line is recorded, not run.
  void run_command(const std::string& line) override { commands.push_back(line); }

  std::string out;  // console bytes
  std::string err;  // the error stream
  std::vector<std::string> commands;
  bool output_fails = false;  // as on a full disk or a closed pipe

 private:
  bool put_output(std::string_view bytes) override {
    if (output_fails) return false;
    out.append(bytes);
    return true;
  }
  bool put_error(std::string_view bytes) override {
    err.append(bytes);
    return true;
  }
  bool get_byte(char& c) override {
    if (read_ == input_.size()) return false;
    c = input_[read_++];
    return true;
  }

  std::string input_;
  std::size_t read_ = 0;
};

// The context of a run whose console is in memory, in use for the lifetime
// of the object.
struct MemoryIo {
  explicit MemoryIo(std::string input = {}) : console(std::move(input)) {}

  // The console bytes that `body` writes.
  template <class Body>
  std::string output_of(Body&& body) {
    console.take_output();
    body();
    return console.take_output();
  }
  // The same, with `input` as the console's input.
  template <class Body>
  std::string with_input(std::string input, Body&& body) {
    console.set_input(std::move(input));
    return output_of(body);
  }

  MemoryConsole console;
  io::Context context{console};

 private:
  io::ContextScope in_use_{context};
};

}  // namespace quorvan::testing
