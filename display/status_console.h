// The text-screen statements through which the bridge reports a failed
// screen map and waits for Enter.
#pragma once

#include <string_view>

namespace quorvan::display {

class StatusConsole {
 public:
  virtual ~StatusConsole() = default;
  // "(/,/,1X,A,/,/)" with the line.
  virtual void write_first_line(std::string_view line) = 0;
  // A list-directed record of one text.
  virtual void write_line(std::string_view line) = 0;
  // "(/,/,/,/)".
  virtual void write_gap() = 0;
  // A list-directed read with no items: waits for Enter.
  virtual void wait_enter() = 0;
};

// The program's console, through the statement layer.
class IoStatusConsole final : public StatusConsole {
 public:
  void write_first_line(std::string_view line) override;
  void write_line(std::string_view line) override;
  void write_gap() override;
  void wait_enter() override;
};

}  // namespace quorvan::display
