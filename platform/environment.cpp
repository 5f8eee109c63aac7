/*
 * Wraps getenv; the returned view points into the environment itself, so a later setenv can
 * invalidate it.
 */
#include "platform/environment.h"

#include <cstdlib>

namespace quorvan::platform {

std::optional<std::string_view> environment_value(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') return std::nullopt;
  return std::string_view(value);
}

}  // namespace quorvan::platform
