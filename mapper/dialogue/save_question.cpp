#include "mapper/dialogue/save_question.h"

#include "io/statements.h"
#include "mapper/one_based.h"
#include "mapper/unit_numbers.h"

namespace quorvan {

namespace {


// The file is created as the next entry; a name that cannot be created is
// asked again.
void save_as_next_entry(io::Unit& BASUNIT, BaseFileList& bases) {
  const std::int32_t n = bases.NSAVFIL + 1;
  FileName20& name = bases.SAVFIL[slot(n)];
  for (;;) {
    io::write(io::console,
              "(' Name the output file for saving these data ',       '  (QUOREF.DAT) ')");
    io::read(io::console, "(A20)", name);
    if (name.blank()) name = "QUOREF.DAT";
    BASUNIT = base_file_unit(n);
    if (io::open(io::err_exit, BASUNIT, name.view(), io::Status::new_file) == io::Outcome::ok)
      break;
    io::write(io::console, "(/' FILE ALREADY EXISTS.  USE ANOTHER NAME! '/)");
  }
  bases.NSAVFIL = n;
}

}  // namespace

void ask_save(io::Unit& BASUNIT, BaseFileList& bases) {
  io::write(io::console,
            "(' Do you want to save these data for',                ' a base period in a "
            "future QUORVN run? ',/,                    ' Only 3 files can be saved in one run. "
            "(N) ')");
  FixedText<1> ANS;
  io::read(io::console, "(A1)", ANS);
  BASUNIT = RUN_LOG;
  if (ANS == "y" || ANS == "Y") {
    if (bases.NSAVFIL < BaseFileList::capacity) {
      save_as_next_entry(BASUNIT, bases);
    } else {
      // The list is full: the map goes on unsaved rather than past the list.
      io::write(io::console,
                "(/' NO MORE FILES CAN BE SAVED IN THIS RUN.  THESE DATA ARE NOT SAVED. '/)");
    }
  }
  io::write(io::console, "(/,14X,'***** CALCULATING ***** ',/)");
}

}  // namespace quorvan
