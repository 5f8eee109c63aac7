/*
 * Holds which run's units and console the program's statements use, as one pointer that scopes set
 * and put back.
 */
#include "io/context.h"

#include <stdexcept>

namespace quorvan::io {

namespace {

Context* in_use = nullptr;

}  // namespace

ContextScope::ContextScope(Context& context) : previous_(in_use) { in_use = &context; }

// Scopes have to end in the reverse order of their start, or a stale pointer comes back.
ContextScope::~ContextScope() { in_use = previous_; }

Context& context() {
  if (in_use == nullptr) throw std::logic_error("a unit or console statement outside a run");
  return *in_use;
}

RecordSink& unit_sink(Unit unit) { return context().units().sink(unit); }
RecordSource& unit_source(Unit unit) { return context().units().source(unit); }
RecordSink& console_sink() { return context().console_sink(); }
RecordSource& console_source() { return context().console_source(); }

}  // namespace quorvan::io
