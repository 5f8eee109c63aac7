/*
 * Sets the title words, format code and output form of a pass, resets them for a map, and draws
 * the form maps that close one. The pass settings are tested in a fixed order, default, normal,
 * departure, untransformed, and the first that is yes decides. set_title_words must run before
 * restore_pass_words, which copies back what it saved. draw_form_maps changes the same words
 * again, so they hold for one map only.
 */
#include "mapper/maps/forms.h"

#include "io/statements.h"
#include "mapper/files/run_log.h"
#include "mapper/maps/output_sequence.h"
#include "mapper/maps/variants.h"
#include "mapper/statistics/converted_map.h"

namespace quorvan {

namespace {

// Everything but "T" counts as precipitation, including a blank variable.
bool precipitation(const Run& run) { return !(run.data.TCLIVAR == "T"); }

// Word 5 of the departure and untransformed forms; the pass's temperature
// words carry a period that the form maps' words do not.
TitleWord units_word(const Run& run, bool with_period) {
  const bool metric = run.settings.METRIC == Flag::yes;
  if (precipitation(run)) return metric ? " MM." : " IN.";
  if (with_period) return metric ? " DEG C." : " DEG F.";
  return metric ? " DEG C" : " DEG F";
}

// Logs the four settings before stopping, so the log shows which answers left the pass without a
// form.
[[noreturn]] void no_form_chosen(const PassSettings& s) {
  io::write(RUN_LOG,
            "(1H ,5H*****,'ERROR--DEFAULT= ',A3,' BUT NORM= ',A3,' DEPART= ',A3,"
            "' AND NONDPT = ',A3)",
            flag_text(s.DEFAULT), flag_text(s.NORM), flag_text(s.DEPART), flag_text(s.NONDPT));
  STOPJOB(PGMNAM, "NO MAP TYP", 8, RUN_LOG);
}

// In a difference pass the untransformed map shows the difference in the
// chosen units, so the converted calibration mean comes off again.
void take_off_converted_mean(Run& run) {
  const PassSettings& s = run.settings;
  if (s.NONDPT != Flag::yes) return;
  StationVector& CONV = run.map.CONV;
  const StationVector& XMEAN = run.data.XMEAN;
  const bool temperature = s.CLIVAR == "T";
  // Each mean is converted as its station's value is: a mean of 50 gives 50 * 0.55556 - 17.78 =
  // 10.0 for temperature, and 2 inches give 50.8 mm. With METRIC unset CONV stays as it is.
  for (std::int32_t i = 0; i < run.data.NOSTA; ++i) {
    const std::size_t k = static_cast<std::size_t>(i);
    if (s.METRIC == Flag::yes) {
      const float mean = temperature ? XMEAN[k] * 0.55556F - 17.78F : XMEAN[k] * 25.4F;
      CONV[k] -= mean;
    } else if (s.METRIC == Flag::no) {
      CONV[k] -= XMEAN[k];
    }
  }
  if (s.METRIC == Flag::yes && s.CLIVAR == "R") run.titles.FMTCODE = 5.1F;
}

}  // namespace

void set_pass_format_code(Run& run) {
  const PassSettings& s = run.settings;
  // Only "R" moves away from 5.2; untransformed metric precipitation, for example, gets 5.0.
  float code = 5.2F;
  if (s.CLIVAR == "R") {
    const bool metric = s.METRIC == Flag::yes;
    if (s.DEFAULT == Flag::yes) code = 5.1F;
    else if (s.NORM == Flag::yes) code = 5.2F;
    else if (s.DEPART == Flag::yes) code = metric ? 5.1F : 5.2F;
    else if (s.NONDPT == Flag::yes) code = metric ? 5.0F : 5.1F;
  }
  run.titles.FMTCODE = code;
}

void set_title_words(Run& run) {
  const PassSettings& s = run.settings;
  const InputData& d = run.data;
  TitleForm& t = run.titles;
  t.tw(1) = TitleWord();
  io::write(io::internal(t.tw(2)), "(1X,'RECON',I3,'C')", d.NCHRON);
  io::write(io::internal(t.tw(3)), "('HRN ',A6)", d.SEASN6);
  if (precipitation(run)) {
    io::write(io::internal(t.tw(4)), "(8H PRECIP-,I2)", d.NOSTA);
  } else {
    io::write(io::internal(t.tw(4)), "(1X,5HTEMP-,I2,2X)", d.NOSTA);
  }
  if (s.DEFAULT == Flag::yes) {
    // Words 5 and 6 are read as one text that runs on across the ten-character boundary, here "
    // PERCENT OF MEAN".
    t.tw(5) = precipitation(run) ? " PERCENT O" : " DEG C";
    t.tw(6) = precipitation(run) ? "F MEAN " : "ANOMALY";
    // Only the default and untransformed forms set FORMOUT here; the normal and departure forms
    // keep the value it had.
    run.pass.FORMOUT = precipitation(run) ? -1.0F : 0.0F;
    t.FMTCODE = precipitation(run) ? 5.1F : 5.2F;
  } else if (s.NORM == Flag::yes) {
    t.tw(5) = " STANDARDI";
    t.tw(6) = "ZED UNITS";
  } else {
    t.tw(5) = units_word(run, true);
    if (s.DEPART == Flag::yes) {
      t.tw(6) = " ANOMALY";
    } else if (s.NONDPT == Flag::yes) {
      t.tw(6) = "DENORMLIZD";
      run.pass.FORMOUT = 1.0F;
    } else {
      no_form_chosen(s);
    }
  }
  // Saved only now, when the chosen form has settled both words and FORMOUT, since drawing
  // overwrites them.
  t.TWSAV5 = t.tw(5);
  t.TWSAV6 = t.tw(6);
  t.FORMSAV = run.pass.FORMOUT;
  // The record opens with the first four characters of the run log's
  // separator text, right-justified in ten columns.
  io::write(RUN_LOG, "(1H ,A10,'DEFAULT MAPS REQUESTED? ',A3)", FixedText<4>("----"),
            flag_text(s.DEFAULT));
  io::write(io::internal(t.tw(7)), "(1X,A9)", d.STTXT);
  t.tw(8) = TitleWord();
}

// Needed before a further map because draw_map leaves its significance texts in words 5, 6 and 8
// and draw_form_maps resets FORMOUT.
void restore_pass_words(Run& run) {
  TitleForm& t = run.titles;
  t.tw(1) = TitleWord();
  t.tw(8) = TitleWord();
  t.MAPTYPE = MapType::none;
  t.tw(5) = t.TWSAV5;
  t.tw(6) = t.TWSAV6;
  run.pass.FORMOUT = t.FORMSAV;
}

void draw_form_maps(Run& run) {
  const PassSettings& s = run.settings;
  TitleForm& t = run.titles;
  MapValues& m = run.map;
  run.pass.FORMOUT = 0.0F;
  if (s.DIFFLG == Flag::yes && s.DEFAULT == Flag::no) t.FMTCODE = 5.2F;
  // Both branches below read AVGV, so the differences replace the map's own means there; code that
  // needs those means must run earlier.
  if (t.MAPTYPE == MapType::difference) {
    for (std::int32_t i = 0; i < run.data.NOSTA; ++i) {
      m.AVGV[static_cast<std::size_t>(i)] = m.DIFV[static_cast<std::size_t>(i)];
    }
  }
  if (s.NORM == Flag::yes) {
    t.tw(5) = " STANDARDI";
    t.tw(6) = "ZED UNITS";
    draw_map(run, normal_form_variant(run));
  } else {
    t.tw(5) = units_word(run, false);
    if (s.DEPART == Flag::yes) {
      t.tw(6) = " ANOMALY";
    } else if (s.NONDPT == Flag::yes) {
      run.pass.FORMOUT = 1.0F;
      t.tw(6) = "DENORMLIZD";
    } else {
      // Reached in the default form, when neither departure nor untransformed is yes.
      return;
    }
    // A failed conversion ends the form maps with nothing drawn.
    if (!convert_map(run, m.AVGV, zeroes_negatives(run))) return;
    // Must stand between the conversion, which fills CONV, and the drawing, which reads it.
    if (s.DIFFLG != Flag::no) take_off_converted_mean(run);
    draw_map(run, converted_form_variant(run));
  }
  t.tw(8) = TitleWord();
}

}  // namespace quorvan
