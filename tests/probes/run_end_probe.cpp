// A small program that ends its run in the way its argument names, through
// the program's own run frame, units and console, so that tests can check
// the texts, statuses and files left behind.
//
//   run_end_probe stop | pause | error | answer | return | fault
#include <cstdio>
#include <stdexcept>
#include <string>
#include <string_view>

#include "io/records.h"
#include "io/run_errors.h"
#include "io/units.h"
#include "mapper/run_frame.h"
#include "platform/run_end.h"

namespace quorvan {
namespace {

void open_log() {
  io::open(15, "", io::Status::scratch);
  io::unit_sink(15).put("LOG LINE", true);
}

void show(std::string_view record) { io::console_sink().put(record, true); }

// Reads one answer as a statement without an end exit would.
void read_answer(std::source_location where = std::source_location::current()) {
  std::string answer;
  if (io::console_source().get(answer) == io::RecordStatus::end_of_file)
    throw IoError(ioerr::end_of_file, where);
}

void INPUT2() {
#line 500
  throw IoError(ioerr::bad_integer_char);
}

void run(std::string_view mode) {
  open_log();
  if (mode == "stop") {
    show(" PROMPT");
    throw RunStop(" JOB COMPLETED ");
  }
  if (mode == "pause") {
    show(" BEFORE");
    platform::pause("ENTER A RETURN TO CONTINUE");
    show(" AFTER");
    throw RunStop("DONE");
  }
  if (mode == "error") {
    show(" PROMPT");
    INPUT2();
  }
  if (mode == "answer") {
    show(" ANSWER? ");
    read_answer();
    throw RunStop("ANSWERED");
  }
  if (mode == "return") {
    show(" BYE");
    return;
  }
  if (mode == "fault") throw std::logic_error("probe fault");
  throw RunStop("UNKNOWN MODE");
}

}  // namespace
}  // namespace quorvan

int main(int argc, char** argv) {
  const std::string_view mode = argc > 1 ? argv[1] : "";
  quorvan::run_and_end([mode] { quorvan::run(mode); });
}
