/*
 * Runs the body with io as the context in use and turns each way it can end into an exit status: 0
 * for a plain return, and for a stop, an error or a refusal the status that belongs to it.
 */
#include "mapper/run_frame.h"

#include <exception>
#include <string>

#include "io/records.h"
#include "io/run_errors.h"
#include "platform/run_end.h"

namespace quorvan {

namespace {

int report(platform::Console& console, const IoError& e) {
  return platform::report_error(console, number_value(e.number()), e.routine(), e.where().line(),
                                e.message());
}

}  // namespace

int run_frame(io::Context& io, const std::function<void()>& body) {
  // Made outside the try block, so the context is still in use while the handlers run.
  const io::ContextScope in_use(io);
  platform::Console& console = io.console();
  // Handlers are tried in order, so the two general ones have to stay last.
  try {
    body();
  } catch (const RunStop& s) {
    // The units are closed before the stop text is handed to the console.
    io.units().close_all();
    return platform::stop(console, s.text());
  } catch (const IoError& e) {
    return report(console, e);
  } catch (const io::TransferError& e) {
    // Met outside any statement: the main routine, and no line to name.
    return report(console,
                  IoError(e.number, std::source_location{}, std::string(MAIN_ROUTINE), e.detail));
  } catch (const StartRefused& r) {
    console.write_error_line(r.what());
    return platform::refused_status;
  } catch (const std::exception& e) {
    return platform::report_internal_error(console, e.what());
  } catch (...) {
    return platform::report_internal_error(console, "an exception of unknown type");
  }
  io.units().close_all();
  return 0;
}

}  // namespace quorvan
