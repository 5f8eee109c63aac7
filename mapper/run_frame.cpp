#include "mapper/run_frame.h"

#include <cstdlib>
#include <exception>

#include "io/run_errors.h"
#include "io/units.h"
#include "platform/run_end.h"

namespace quorvan {

void run_and_end(const std::function<void()>& body) {
  platform::install_break_handler();
  try {
    body();
  } catch (const RunStop& s) {
    io::units().close_all();
    platform::stop(s.text());
  } catch (const IoError& e) {
    platform::report_error(e.number(), e.routine(), e.where().line(), e.message());
  } catch (const std::exception& e) {
    platform::report_internal_error(e.what());
  }
  io::units().close_all();
  std::exit(0);
}

}  // namespace quorvan
