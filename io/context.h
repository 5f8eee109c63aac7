// The input/output context of one run: its unit table and its console. The
// run owns it; while a ContextScope holds it, the program's statements use
// its units and console.
//
//   platform::StreamConsole console;
//   io::Context io(console);
//   io::ContextScope in_use(io);
//   io::write(io::console, "(' READY')");
#pragma once

#include "io/console_records.h"
#include "io/units.h"
#include "platform/console.h"

namespace quorvan::io {

class Context {
 public:
  explicit Context(platform::Console& console)
      : console_(console), console_sink_(console), console_source_(console) {}
  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;

  UnitTable& units() { return units_; }
  platform::Console& console() { return console_; }
  RecordSink& console_sink() { return console_sink_; }
  RecordSource& console_source() { return console_source_; }

 private:
  platform::Console& console_;
  ConsoleSink console_sink_;
  ConsoleSource console_source_;
  UnitTable units_;
};

// Makes `context` the one that statements use for the lifetime of the
// scope; the one in use before comes back after it.
class ContextScope {
 public:
  explicit ContextScope(Context& context);
  ~ContextScope();
  ContextScope(const ContextScope&) = delete;
  ContextScope& operator=(const ContextScope&) = delete;

 private:
  Context* previous_;
};

// The context in use. Throws std::logic_error when no scope holds one: a
// unit or console statement outside a run is a fault of the program.
Context& context();

}  // namespace quorvan::io
