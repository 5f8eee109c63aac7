// What every fuzz target shares: an input cut into its files and fields,
// numbers taken from a field, the directory an input runs in, the run's end
// as the program's frame would see it, and the checks that every input must
// pass whatever its bytes.
//
//   extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
//     const auto part = fuzz::split(data, size, 2);
//     fuzz::InScratch here;
//     fuzz::put_file("TAPE71.DAT", part[1]);
//     fuzz::run([&] { ... the program's own routines ... });
//     fuzz::check_records("QUORVN.OUT");
//     return 0;
//   }
#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "io/records.h"
#include "io/run_errors.h"
#include "mapper/capacities.h"
#include "tests/support/memory_console.h"

namespace quorvan::fuzz {

// The byte (ASCII file separator) between the parts of an input.
inline constexpr char separator = '\x1c';

// `count` parts: each of the first count - 1 ends at a separator, the last
// takes the rest; parts past the end of the input are empty.
std::vector<std::string_view> split(const std::uint8_t* data, std::size_t size,
                                    std::size_t count);

// Numbers taken one after another from a part; zeroes past its end.
class Numbers {
 public:
  explicit Numbers(std::string_view bytes) : bytes_(bytes) {}
  std::uint8_t byte();
  // Four bytes as a stored 32-bit real (NaNs and infinities included).
  float real();
  template <class T>
  T pick(std::initializer_list<T> choices) {
    return choices.begin()[byte() % choices.size()];
  }

 private:
  std::string_view bytes_;
  std::size_t next_ = 0;
};

// Runs one input as a run of its own: in the process's scratch directory,
// emptied first and current while the object lives, with an input/output
// context of its own in use, whose console is kept in memory and has no
// input. The directory goes when the process ends.
class InScratch {
 public:
  InScratch();
  ~InScratch();
  InScratch(const InScratch&) = delete;
  InScratch& operator=(const InScratch&) = delete;

 private:
  int previous_;  // descriptor of the directory to go back to
  testing::MemoryIo io_;
};

void put_file(const std::string& name, std::string_view bytes);
std::string file_bytes(const std::string& name);
bool file_exists(const std::string& name);
// A file of the bundled sample data.
std::string sample_file(const std::string& name);
// The ids of the sample layout's station records, as a run's ID file would
// name them.
const StationIds& sample_station_ids();

// Reports what must not happen and aborts, so that the fuzzer keeps the
// input.
[[noreturn]] void fault(std::string_view what);

// Every unit closed, as the run frame closes them.
void close_units();

// Runs the program's routines as its frame runs a run: a stop with a text
// (the fatal stop among them) or an input/output error report ends a bad
// input as it ends a run; an exception of any other kind is a fault. Every
// unit is closed afterwards.
template <class Body>
void run(Body&& body) {
  try {
    body();
  } catch (const RunStop&) {
  } catch (const IoError&) {
  } catch (const io::TransferError&) {
    // The frame reports one that no statement took as an error report.
  } catch (const std::exception& e) {
    fault(std::string("an exception that ends no run: ") + e.what());
  } catch (...) {
    fault("an exception that ends no run");
  }
  close_units();
}

// Every record of the file holds at most 1024 characters.
void check_records(const std::string& name);

}  // namespace quorvan::fuzz
