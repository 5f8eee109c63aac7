// The state of one run of the mapping core. One `Run` owns it from start to
// stop; the routines get the parts they work on by reference.
#pragma once

#include <array>
#include <cstdint>

#include "io/fixed_text.h"
#include "io/unit.h"
#include "mapper/capacities.h"
#include "mapper/flag.h"
#include "mapper/map_type.h"
#include "mapper/one_based.h"
#include "mapper/print/printer.h"
#include "mapper/run_mode.h"
#include "mapper/screen_maps.h"
#include "mapper/unit_numbers.h"

namespace quorvan {

// Which of the two programs is running: they differ in six console texts
// and in the coprocessor test.
enum class Build { emulating, coprocessor };

using FileName15 = FixedText<15>;
using FileName20 = FixedText<20>;

// The run's list of BASE files: entry n (1-based) is the file on unit
// base_file_unit(n).
struct BaseFileList {
  static constexpr int capacity = 20;
  std::array<FileName20, capacity> SAVFIL{};
  std::int32_t NSAVFIL = 0;
};

// The settings that the pass dialogue fills (its 26 arguments).
struct PassSettings {
  FixedText<6> SEASON = FixedText<6>::filled('\0');
  FixedText<1> CLIVAR = FixedText<1>::filled('\0');
  std::int32_t GRID = 0;
  std::int32_t NMAPS = 0;
  Flag DIFFLG = Flag::unset;
  RunMode RUNMODE = RunMode::typed;
  Flag RBASMAP = Flag::unset;
  Flag NORM = Flag::unset;
  Flag DEPART = Flag::unset;
  Flag NONDPT = Flag::unset;
  Flag PRCNT = Flag::unset;
  Flag METRIC = Flag::unset;
  FileName15 BASFIL{};
  Printer IPRINT{};
  Flag MAPSTATS = Flag::unset;
  Flag MAPTVAL = Flag::unset;
  Flag MAPORIG = Flag::unset;
  Flag DEFAULT = Flag::unset;
  FileName15 MAPFIL{};
  FileName15 SPARE15{};
  FileName20 DATFIL{};  // the dialogue fills the first 15 characters
  io::Unit RBASUNIT{0};  // none until the dialogue chooses a BASE file
  BaseFileList bases{};
  Flag MAPBASE = Flag::unset;
  io::Unit BASUNIT = RUN_LOG;
};

// What the dialogue keeps between passes.
struct DialogueMemory {
  std::int32_t NMAPSV = 0;
};

// The driver's pass state.
struct PassState {
  std::int32_t MAPSDONE = 0;
  std::int32_t FIRSTMAP = 1;
  std::int32_t MAPNO = 0;
  bool NOSCRN = false;
  FixedText<16> RDFILE{};
  FixedText<3> RDSTAT{};
  float FORMOUT = 0.0f;
  std::int32_t YROFF = 0;
};

// The four input files of a data set, as read.
struct InputData {
  FixedText<6> SEASN6{};
  FixedText<1> TCLIVAR{};
  std::int32_t IDNA = 0, IDNB = 0, IDNC = 0;
  std::int32_t NOSTA = 0;
  float RNOSTA = 0.0f;
  FixedText<10> IDTXT1{};
  FixedText<20> IDTXT2{}, IDTXT3{};
  std::int32_t FIRSTYR = 0, LASTYR = 0, NCHRON = 0, STGRID = 0;
  FixedText<9> STTXT{};
  FixedText<6> TSEASON{};
  FixedText<10> STTXT2{};
  std::int32_t NYRREC = 0;
  std::int32_t RENA = 0, RENB = 0, RENC = 0, REND = 0, RENE = 0;
  FixedText<6> RETXT1{}, RETXT2{};
  FixedText<80> RFMT{};
  std::int32_t IYEAR = 0;

  StationIds IDS{};
  StationVector XMEAN{}, XSD{}, STERR{}, STATMAP{};
  Recon RECON{};
};

// Title words 5 to 12 of every map title, the form of the values and the
// format code of the pass.
struct TitleForm {
  std::array<TitleWord, 8> TW{};  // TW(1) is TW[0]
  TitleWord TWSAV5{}, TWSAV6{};
  float FORMSAV = 0.0f;
  float FMTCODE = 0.0f;
  MapType MAPTYPE = MapType::none;

  TitleWord& tw(int i) { return TW[slot(i)]; }
  const TitleWord& tw(int i) const { return TW[slot(i)]; }
};

using YearList = std::array<std::int32_t, MAXYRLIST>;
using ElementYears = std::array<std::int32_t, MAXELEM>;

// The elements and title of the current map.
struct MapElements {
  std::int32_t NSUB = 0;
  ElementYears YRSTART{}, YRLEN{};
  std::array<TitleWord, 4> MAPTITLE{};
};

// What the map's computation leaves for drawing.
struct MapValues {
  YearList YRLIST{};
  std::int32_t NYRLIST = 0;
  Flag AVGFLG = Flag::unset;
  std::int32_t IYIDX = 0;
  std::int32_t NYEARS = 0;
  std::int32_t NDF = 0;
  float TCRIT = 0.0f;
  std::int32_t N_SIG = 0;  // NSIG, the stations marked; <signal.h> takes the name
  float PCTSIG = 0.0f;
  StationVector AVGV{}, SDV{}, TVAL{}, CONV{}, DIFV{};
  std::array<std::int32_t, NROWC> IFLAG{};
  StationVector ZEROV{};
  std::int32_t N_ZERO = 0;  // NZERO of the one-sample test; <limits.h> takes the name
  Marks MARKS = [] {
    Marks m;
    m.fill(no_mark());
    return m;
  }();
};

// The BASE set of a pass with difference maps.
struct BaseSet {
  StationVector BASEV{}, BSD{}, BTVAL{};
  std::int32_t NBASYRS = 0;
  std::int32_t NBYRLST = 0;
  YearList BYRLIST{};
  // Set when the stored BASE of the pass could not be converted for display.
  bool display_failed = false;
  // The map that became the BASE set; 0 while none has.
  std::int32_t made_by_map = 0;
};

// The contour interval, mid-point and range of the current map.
struct ContourParams {
  float CINT = 0.0f, XMID = 0.0f, VMIN = 0.0f, VMAX = 0.0f;
};

}  // namespace quorvan
