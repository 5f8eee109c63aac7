// Test support: what the program's dialogue shows on the console, as the
// lines a user sees, to build the exact bytes that a scripted run must
// write. Every record of the dialogue begins with a line end (carriage
// control blank), so a line is shown as CR LF and its text.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace quorvan::testing {

using Lines = std::vector<std::string>;

// The left list is taken by value, so a chain such as a + b + c keeps extending one vector. Lines
// is only an alias of a standard vector, so argument lookup does not search this namespace: code
// outside it needs a using declaration.
inline Lines operator+(Lines a, const Lines& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The bytes of these lines; a run that then stops closes the open line.
inline std::string shown(const Lines& lines) {
  // Each line end comes before its text, so the last line stays open, as a prompt waiting for its
  // answer does. {"A", ""} gives CR LF A CR LF, and an empty list gives no bytes. An empty entry
  // is therefore a blank line, or the open line if it is last.
  std::string out;
  for (const std::string& line : lines) out += "\r\n" + line;
  return out;
}
// The closing CR LF is added even to an empty list, which then gives one line end.
inline std::string shown_then_stop(const Lines& lines) { return shown(lines) + "\r\n"; }

inline std::string blanks(std::size_t n) { return std::string(n, ' '); }

// Picks between two texts of the same question. Only the functions with a Wording parameter
// differ; the others give the same bytes for both values.
enum class Wording { quorvan, quorvan87 };

// Leading and trailing blanks are part of the expected bytes. Where two literals stand side by
// side without a comma, they join into one entry, so "single years.The differences" is a single
// long line with no line end inside it.
inline Lines title_screen() {
  return {
      blanks(31) + "PROGRAM QUORVAN",
      blanks(31) + " 4/ 4/90 Version",
      blanks(22) + "Written by the QUORVAN developers",
      blanks(5) + "Re-created for Linux as a console program by the QUORVAN developers",
      blanks(12) + "The QUORVAN project: free software for climate maps",
      blanks(19) + "Screen graphics by the QUORVAN developers",
      blanks(23) + "The QUORVAN project",
      blanks(38) + "*",
      blanks(31) + "AVAILABLE FROM:",
      blanks(2) + "The QUORVAN source tree" + blanks(17) + "Questions and notes:",
      blanks(3) + "with its sample data in data/" + blanks(15) + "see README.md",
      blanks(9) + "Sample values: synthetic" + blanks(22) + "and data/README.md",
      blanks(7) + "Station positions: published US station coordinates",
      blanks(8) + "US outline: Census Bureau cartographic boundary files",
      blanks(12) + "The sample values are not a real reconstruction.",
      "",
      blanks(6) + "This program generates maps of temperature and precipitation",
      "reconstructions.  The maps can be the average of a set of years or single years.The "
      "differences between one or more sets and a BASE set can be calculated.",
      "All but the difference set can be saved to be used as a BASE set in a later run.Select "
      "the appropriate option or enter a \"RETURN\" to select the default that is",
      "enclosed within parentheses.",
  };
}

// The last, empty entry puts a blank line between the second file prompt and whatever is appended
// next. The blank after each closing parenthesis belongs to the prompt too.
inline Lines output_file_questions() {
  return {"", "Enter the name of the output file for the maps. (QUORVN.OUT) ", "",
          "Enter the name of the output file for the data in the maps. (DISPLAY.OUT) ", ""};
}

inline Lines printer_question() {
  return {"Enter the number of your printer ",    "    (1) OKIDATA ML 192",
          "    (2) DICONEX 150+",                 "    (3) HP LASERJET SERIES ",
          "    (4) PRINTER WITH WIDE CARRIAGE ", "    (5) OTHER PRINTERS  (1)  "};
}

inline Lines season_question() {
  return {"",
          "Enter the season: ",
          "    AN - Annual",
          "    WI - Winter",
          "    SP - Spring",
          "    SU - Summer",
          "    AU - Autumn (AN) "};
}

inline Lines variable_question() {
  return {"", "Enter the climate variable: ", "    T - Temperature", "    R - Precipitation (T) "};
}

inline Lines drive_question() { return {"Enter the drive name  (C) "}; }

// The order is the order of asking: season, variable, then drive. With blank answers the defaults
// in parentheses apply: AN, T and C.
inline Lines data_set_questions() {
  return season_question() + variable_question() + drive_question();
}

inline Lines not_found() { return {" Can not find that file, try another "}; }

// Follows the variable question when T is taken. It has no empty entry in front, while the
// precipitation menu begins with two, so the two menus cannot be exchanged by their text alone.
inline Lines temperature_menu() {
  return {"Enter the parameter to be mapped.",
          "    F - Departures from the mean in degrees F.",
          "    C - Departures form the mean in degrees C.",
          "    N - Normalized values.",
          "    U - Untransformed data in degrees F.",
          "    X - Untransformed data in degrees C. (C) "};
}

inline Lines precipitation_menu() {
  return {"",
          "",
          " Enter the parameter to be mapped. ",
          "    I - Departure from the mean in  inches.",
          "    M - Departure from the mean in mm.",
          "    N - Normalized values.",
          "    U - Untransformed values in inches.",
          "    X - Untransformed values in mm.",
          "    P - Percent of calibration mean. (P) "};
}

// Expected after the temperature menu when its answer is blank. It reads no answer, so it has no
// newline of its own in the scripted answers.
inline Lines default_form_chosen() { return {"    The default (Metric) was chosen."}; }

inline Lines difference_question() { return {"", "Do you want a difference map?  (Y) "}; }

inline Lines base_file_question() {
  return {"", "If you have saved a file on an earlier run, you can read that file for a ",
          "BASE map.  Do you want to read a file? ",
          "If you do not have such a file saved on disk, your answer must be \"N\". (N) "};
}

// The default stands in an entry of its own, so " (N) " appears on a new line under the question
// instead of at its end.
inline Lines original_data_question() {
  return {"Maps of the differences are always mapped.", "",
          "Do you want to map the original data of the difference period? ", " (N) "};
}

// Used after the original data question, on the path that makes difference maps. The general count
// question below has another default, 2 instead of 1.
inline Lines difference_count_question() {
  return {"How many difference maps to be generated? (1) "};
}

inline Lines map_count_question() { return {"How many maps to be generated? (2) "}; }

inline Lines statistics_question() {
  return {"The original calibration statistics are:",
          "   1. MEAN OF THE CLIMATIC DATA OVER THE CALIBRATION PERIOD ",
          "   2. STANDARD DEVIATION OF THE CLIMATIC DATA OVER THE CALIBRATION PERIOD",
          "   3. STANDARD DEVIATION OF THE RESIDUALS",
          "   4. REDUCTION OF ERROR STATISTIC",
          "   5. CALIBRATED VARIANCE, AND",
          "   6. MEAN RESIDUALS",
          "",
          "Do you want to map them? (N) "};
}

inline Lines t_value_question() { return {"Do you want to map the t values? (N) "}; }

// The two wordings differ only in letter case, here and in the notice below. The prompt is left
// out of the blank first-pass dialogue, so a test appends it with the wording it expects.
inline Lines selected_years_question(Wording w = Wording::quorvan) {
  return {"", w == Wording::quorvan ? "USE PREVIOUSLY SELECTED YEARS FROM FILE READ.DAT?(N) "
                                    : "Use previously selected years from file READ.DAT?(N) "};
}

inline Lines no_selected_years_file(Wording w = Wording::quorvan) {
  return {"", w == Wording::quorvan ? "    NO FILE FOUND. A NEW ONE WAS OPENED."
                                    : "    No file found. A new one was opened."};
}

// A notice, not a prompt: it takes no answer. Its empty entries leave a blank line before it and
// one after it, before the next text.
inline Lines reading_input_data() { return {"", "    ***** READING INPUT DATA ****** ", ""}; }

// INPUT2 up to its count prompt, for a map of this number, suffix and kind.
inline Lines element_count_question(std::string_view number, std::string_view kind) {
  // The number goes in as given, so its padding is the caller's. For " 1st" and "BASE" the long
  // line reads "in the  1st map which is the BASE map?", with two blanks before 1st. Views are
  // turned into strings because + does not join a string and a view.
  return {"",
          "Each map can be made from a number of elements.  Each element is either",
          "a single year or a series of continuous years.  The total number of elements",
          "can be 50.",
          "Enter the number of element(s) in the " + std::string(number) + " map which is the " +
              std::string(kind) + " map?",
          "(1) "};
}

// Ends with an empty entry, which sets a blank line between the instructions and the first element
// prompt.
inline Lines element_instructions() {
  return {"Two parameters define an element.  They are the FIRST YEAR and the NUMBER OF ",
          "YEARS.  If NUMBER OF YEARS is blank, it will be set to 1. ",
          "A 999 entered as NUMBER OF YEARS terminates  and starts entry over again.",
          "Separate each entry with a space or comma.", ""};
}

// The prompt of element `number` (" 1st", "21th") with its default text.
inline Lines element_question(std::string_view number, std::string_view fallback) {
  // For " 1st" and "(1900 60)" this gives "in the  1st element (1900 60) ". The closing blank is
  // added here, so the fallback should come without one.
  return {"Enter FIRST YEAR and NUMBER OF YEARS in the " + std::string(number) + " element " +
          std::string(fallback) + " "};
}

// The empty last entry moves the cursor to a fresh line, where the title is typed. The retitle
// prompt has other words in both wordings and no blank after its full stop.
inline Lines title_question(Wording w = Wording::quorvan) {
  return {w == Wording::quorvan ? "Enter the title of this map [up to 40 characters in length]. "
                                : "Enter the title of the map [up to 40 characters in length]. ",
          ""};
}

inline Lines save_question() {
  return {"Do you want to save these data for a base period in a future QUORVN run? ",
          "Only 3 files can be saved in one run. (N) "};
}

// Not part of typed_map, where the save question gets a blank answer and so takes N.
inline Lines save_name_question() {
  return {"Name the output file for saving these data   (QUOREF.DAT) "};
}

// Its last empty entry and the first one of the screen question together leave two blank lines
// between the notice and that prompt.
inline Lines calculating() { return {"", "             ***** CALCULATING ***** ", ""}; }

inline Lines screen_question() {
  return {"", "Do you wish to see the maps displayed on the screen (Y)  "};
}

// A whole typed map of one element whose prompt shows `fallback`.
inline Lines typed_map(std::string_view number, std::string_view kind,
                       std::string_view fallback = "(1900 60)", Wording w = Wording::quorvan) {
  // Five of these parts wait for an answer: count, element, title, save and screen, in the order
  // in which typed_map_answers supplies them. The wording changes only the title prompt. The
  // element is fixed at " 1st"; `number` is that of the map.
  return element_count_question(number, kind) + element_instructions() +
         element_question(" 1st", fallback) + title_question(w) + save_question() +
         calculating() + screen_question();
}

// INPUT3 showing a recorded map of one element.
inline Lines recorded_map(std::string_view number, std::string_view kind, std::string_view element,
                          std::string_view title, Wording w = Wording::quorvan) {
  // The parentheses around each choice below are needed, since + binds more tightly than the
  // conditional operator.
  const bool q = w == Wording::quorvan;
  // The count is fixed at 1, with three blanks before it. For " 1st" and "BASE" in the second
  // wording the first line is "The number of elements in the  1st map which is the BASE map is
  // 1". Element and title are put in unpadded, so the caller gives the spacing.
  return {(q ? "The number of element(s) in the " : "The number of elements in the ") +
              std::string(number) + " map which is the " + std::string(kind) +
              (q ? " map is(are)   1" : " map is   1"),
          "The FIRST YEAR and NUMBER OF YEARS in the  1st element are " + std::string(element),
          (q ? "The title for this map are " : "The title of this map is ") + std::string(title),
          "Do you want to change it ? (N) "};
}

inline Lines retitle_question(Wording w = Wording::quorvan) {
  return {w == Wording::quorvan ? "Enter the title for this map [up to 40 characters in length]."
                                : "Enter the title of this map [up to 40 characters in length].",
          ""};
}

inline Lines more_maps_question() {
  return {"Do you want more maps using the same periods or ", "using the same climatic data? (N)  "};
}

inline Lines next_pass_question() {
  return {"1. New input data with the same periods.",
          "2. The same input data with new periods. (2)   "};
}

// The default names are padded to 15 columns. Nothing is padded here, so a name passed in must
// bring its own blanks. The map file's padding shows twice: in the list and inside the quotes of
// the PRINT line.
inline Lines output_file_list(std::string_view map_file = "QUORVN.OUT     ",
                              std::string_view data_file = "DISPLAY.OUT    ") {
  return {"",
          "THE OUTPUT FILES ARE:",
          "",
          "1. " + std::string(map_file) + " --FILE WITH MAP",
          "2. " + std::string(data_file) + " --DATA FILE",
          "3. READ.DAT         --SELECTED YEARS FILE *",
          "",
          "* -- for analyzing the same years from another data set.",
          "",
          "Enter \"PRINT " + std::string(map_file) + "\" TO PRINT THE MAPS. ",
          ""};
}

// The first pass's dialogue up to the selected-years question with every
// answer blank.
inline Lines blank_first_pass_dialogue() {
  // Blank answers fix the path: variable T leads to the temperature menu, and Y for a difference
  // map leads to the original data and difference count questions instead of map_count_question.
  // These parts hold 13 prompts; with the selected-years question they use the 14 newlines of
  // blank_first_pass_answers.
  return title_screen() + output_file_questions() + printer_question() + data_set_questions() +
         temperature_menu() + default_form_chosen() + difference_question() +
         base_file_question() + original_data_question() + difference_count_question() +
         statistics_question() + t_value_question();
}

// The answers of that dialogue and of the selected-years question.
inline std::string blank_first_pass_answers() { return std::string(14, '\n'); }

// Answers of one typed map of one element.
inline std::string typed_map_answers(std::string_view element, std::string_view title,
                                     std::string_view screen = "") {
  // The first newline accepts the default count of 1, and the empty line after the title answers N
  // to saving. For "1900 60" and "A" the result is five lines: empty, 1900 60, A, empty, empty. An
  // empty argument takes that prompt's default.
  return "\n" + std::string(element) + "\n" + std::string(title) + "\n\n" + std::string(screen) +
         "\n";
}

}  // namespace quorvan::testing
