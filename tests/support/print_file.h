// Test helpers for the printed maps: map layout files written from their
// fields, and the records of a map output file.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace quorvan::testing {

inline std::string num(int v, std::size_t w) {
  const std::string s = std::to_string(v);
  return s.size() >= w ? s : std::string(w - s.size(), ' ') + s;
}

struct LayoutHeader {
  std::string chars = "     ";  // blocks 1 to 4, marker
  int lmargn = 5, nplin = 3, npcol = 50, ialign = 0, keepmd = 1, listsw = 0;
};
inline std::string header(const LayoutHeader& h) {
  return h.chars + "    0     " + num(h.lmargn, 5) + "     " + num(h.nplin, 5) +
         num(h.npcol, 5) + num(h.ialign, 5) + std::string(10, ' ') + num(h.keepmd, 5) +
         "    A" + num(h.listsw, 5) + "\r\n";
}
// The points of one outline block, ten pairs a record, then the end pair.
inline std::string block(std::vector<std::pair<int, int>> points) {
  points.push_back({0, 0});
  while (points.size() % 10 != 0) points.push_back({0, 0});
  std::string s;
  for (std::size_t k = 0; k < points.size(); ++k) {
    s += num(points[k].first, 4) + num(points[k].second, 4);
    if (k % 10 == 9) s += "\r\n";
  }
  return s;
}
inline std::string station(const std::string& id, int line, int col) {
  return (id + std::string(10, ' ')).substr(0, 10) + std::string(20, '.') + num(line, 5) +
         num(col, 5) + "\r\n";
}

// A file's records without their line ends; a last one without its line
// end shows as "UNENDED:...".
inline std::vector<std::string> records_of(const std::string& bytes) {
  std::vector<std::string> r;
  for (std::size_t at = 0; at < bytes.size();) {
    const std::size_t end = bytes.find("\r\n", at);
    if (end == std::string::npos) {
      r.push_back("UNENDED:" + bytes.substr(at));
      break;
    }
    r.push_back(bytes.substr(at, end - at));
    at = end + 2;
  }
  return r;
}

}  // namespace quorvan::testing
