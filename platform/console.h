// The console: records written byte for byte under the carriage control of
// their first character, answers read as lines, and the error stream that
// stop, pause and error texts go to.
#pragma once

#include <atomic>
#include <string>
#include <string_view>

namespace quorvan::platform {

class Console {
 public:
  Console() = default;
  virtual ~Console() = default;
  Console(const Console&) = delete;
  Console& operator=(const Console&) = delete;

  // One console record. Its first character is carriage control and is not
  // shown: blank and any unlisted character CR LF, "0" CR LF CR LF, "1" FF CR,
  // "+" CR, "-" nothing. No line end follows the text, so the line stays open
  // for an answer; an empty record writes CR LF. False when the output
  // refused the bytes.
  [[nodiscard]] bool write_record(std::string_view record);

  // One line of input without its LF (nor a CR right before it). A last
  // line without LF is taken as it is. False at end of input.
  bool read_line(std::string& line);

  // Whether a record has been written since the line was last ended.
  bool line_open() const { return line_open_.load(std::memory_order_relaxed); }

  // The line end (CR LF) with which stop, pause and error texts begin,
  // written only when the line is open.
  void end_line();

  // The line end, then `text` and LF on the error stream. A failing error
  // stream is passed over: the exit status still tells how the run ended.
  void write_error_line(std::string_view text);

  // `text` and LF on the error stream, the console line left as it is: a
  // note beside the dialogue that adds nothing to what the console shows.
  void write_error_note(std::string_view text);

  // Runs a non-empty pause line through the command interpreter.
  virtual void run_command(const std::string& line) = 0;

 protected:
  // All of `bytes`; false when the stream refused them.
  virtual bool put_output(std::string_view bytes) = 0;
  virtual bool put_error(std::string_view bytes) = 0;
  // The next input byte; false at end of input.
  virtual bool get_byte(char& c) = 0;

  // Read by the Ctrl-C handler, so it must be lock-free.
  std::atomic<bool> line_open_{false};
  static_assert(std::atomic<bool>::is_always_lock_free);
};

// The console on three open descriptors: standard input, output and error
// unless others are given. A pause command runs with them as its own.
class StreamConsole final : public Console {
 public:
  // Standard input, output and error. One of them that is closed stays
  // failing and keeps its number, so that no file the run opens (nor a
  // window's connection) receives console bytes.
  StreamConsole();
  StreamConsole(int in, int out, int err) : in_(in), out_(out), err_(err) {}

  void run_command(const std::string& line) override;

  // Ctrl-C: the line end when the line is open, then `text` on the error
  // stream. Async-signal-safe.
  void write_break_text(std::string_view text) const noexcept;

 private:
  bool put_output(std::string_view bytes) override;
  bool put_error(std::string_view bytes) override;
  bool get_byte(char& c) override;

  int in_;
  int out_;
  int err_;
};

// All of `bytes` to a descriptor, retrying where the system writes less;
// false when it refuses. Async-signal-safe.
bool write_all(int fd, std::string_view bytes);

}  // namespace quorvan::platform
