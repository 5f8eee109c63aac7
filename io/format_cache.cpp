#include "io/format_cache.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "io/format.h"

namespace quorvan::io {

std::shared_ptr<const Format> cached_format(std::string_view text) {
  // Most statements use constant texts and a handful of built ones, so the
  // cache stays small; it is emptied rather than grown without bound.
  static std::unordered_map<std::string, std::shared_ptr<const Format>> cache;
  constexpr std::size_t most_entries = 512;
  const std::string key(text);
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  auto parsed = std::make_shared<const Format>(parse_format(text));
  if (cache.size() >= most_entries) cache.clear();
  cache.emplace(key, parsed);
  return parsed;
}

}  // namespace quorvan::io
