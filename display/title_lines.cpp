#include "display/title_lines.h"

#include <string>
#include <string_view>

namespace quorvan::display {

TitleLines build_title_lines(const MapTitle& TITLE) {
  std::string line1;
  for (int w = 0; w < 4; ++w) line1 += TITLE[w].view();

  // Word 8 is " TEMP-nn" or " PRECIP-nn": its second character tells the variable.
  const std::string_view KIND = TITLE[7][1] == 'T' ? " TEMP.  " : " PRECIP ";
  std::string line2(TITLE[4].view());
  line2 += ' ';
  line2 += TITLE[6].view().substr(4, 6);
  line2 += KIND;
  line2 += TITLE[8].view();
  line2 += TITLE[9].view();

  // FixedText pads both with blanks to 46 characters.
  return {TitleLine(line1), TitleLine(line2)};
}

}  // namespace quorvan::display
