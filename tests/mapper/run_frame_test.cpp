// The ends of a run as a user sees them: a body run in the run's frame in a
// directory of its own, its console texts, exit status and left files.
#include "mapper/run_frame.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>

#include "io/records.h"
#include "io/run_errors.h"
#include "io/statements.h"
#include "mapper/unit_numbers.h"
#include "platform/run_end.h"
#include "tests/support/memory_console.h"
#include "tests/support/scoped_env.h"
#include "tests/support/temp_dir.h"

namespace quorvan {
namespace {

namespace fs = std::filesystem;
using quorvan::testing::InDirectory;
using quorvan::testing::MemoryConsole;
using quorvan::testing::read_bytes;
using quorvan::testing::ScopedEnv;
using quorvan::testing::TempDir;
using quorvan::testing::write_bytes;

// Writes one record to a scratch unit, so whether fort15 is still in the run's directory
// afterwards shows whether the ending deleted its scratch files or kept them.
void open_log() {
  io::open(RUN_LOG, "", io::Status::scratch);
  io::unit_sink(RUN_LOG).put("LOG LINE", true);
}

// The blank that opens each text passed here is carriage control: it comes out as a line break
// before the text, so " BYE" reaches the console as "\r\nBYE". No break follows the text until
// something else writes one.
void show(std::string_view record) { io::console_sink().put(record, true); }

// Reads one answer as a statement without an end exit would.
void read_answer(std::source_location where = std::source_location::current()) {
  std::string answer;
  // The default argument is evaluated at the call, so the error carries the position in the caller
  // and not a line in this helper.
  if (io::console_source().get(answer) == io::RecordStatus::end_of_file)
    throw IoError(ErrorNumber::end_of_file, where);
}

// Must stay exactly two lines above the throw, because the expected error text is built from this
// number. A line inserted between the two would make the "error" case fail.
const unsigned input2_line = __LINE__ + 2;
void INPUT2() {
  throw IoError(ErrorNumber::bad_integer_char);
}

// The ways a body ends a run.
void body(std::string_view mode) {
  // Opened before the mode is looked at, so whichever way the body ends there is a scratch file to
  // delete or to keep.
  open_log();
  if (mode == "stop") {
    show(" PROMPT");
    throw RunStop(" JOB COMPLETED ");
  }
  if (mode == "pause") {
    show(" BEFORE");
    io::pause("ENTER A RETURN TO CONTINUE");
    show(" AFTER");
    throw RunStop("DONE");
  }
  // Thrown from a function of its own, so that the message has to name INPUT2 and its line instead
  // of this body.
  if (mode == "error") {
    show(" PROMPT");
    INPUT2();
  }
  if (mode == "answer") {
    show(" ANSWER? ");
    read_answer();
    throw RunStop("ANSWERED");
  }
  if (mode == "return") {
    show(" BYE");
    return;
  }
  // An exception that is neither a stop nor an I/O error. Its what() text is expected after
  // "internal error: ".
  if (mode == "fault") throw std::logic_error("probe fault");
  // Nothing connects unit 8, so the put itself has to fail. Should it return, control falls
  // through to the last throw and the case fails on its texts.
  if (mode == "transfer") io::context().units().sink(io::Unit{8}).put("NOT CONNECTED", true);
  // An int has no what() text, which leads to the message for an exception of unknown type.
  if (mode == "unknown") throw 42;
  // Catches a misspelt mode: no expected text contains these words, so the case fails visibly.
  throw RunStop("UNKNOWN MODE");
}

struct Ended {
  std::string out;
  std::string err;
  int status = -1;
};

// The body run in the frame on an in-memory console holding `input`.
Ended run_in_memory(std::string_view mode, std::string input = {}) {
  // The console is declared before the context that refers to it and so outlives it.
  MemoryConsole console(std::move(input));
  io::Context io(console);
  const int status = run_frame(io, [&] { body(mode); });
  return {console.out, console.err, status};
}

// The body run in the frame on a console of three files, so that a pause
// command writes where the run writes and reads what it leaves.
Ended run_on_files(std::string_view mode, std::string_view input) {
  TempDir capture;
  // The three files lie in a directory apart from the run's own, so they can't be mistaken for
  // files the run left behind.
  write_bytes(capture / "in", input);
  const int in = ::open((capture / "in").c_str(), O_RDONLY);
  const int out = ::open((capture / "out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
  const int err = ::open((capture / "err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
  int status = -1;
  {
    // The inner scope destroys the context and then the console while the descriptors are still
    // open. Only then are they closed and the files read back.
    platform::StreamConsole console(in, out, err);
    io::Context io(console);
    status = run_frame(io, [&] { body(mode); });
  }
  for (const int fd : {in, out, err}) ::close(fd);
  return {read_bytes(capture / "out"), read_bytes(capture / "err"), status};
}

// The status tells the endings apart: 0 for a plain return, 1 for a stop with a text, 255 for an
// error. The scratch file goes after the first two and stays after an error, where its contents
// can still be read.
TEST(RunFrame, TextsStatusesAndScratchFiles) {
  struct Case {
    std::string_view mode;
    std::string_view input;
    std::string out;
    std::string err;
    int status;
    bool log_left;
  };
  // The trailing "\r\n" in most outputs closes the unfinished console line before the ending's
  // message goes to the error stream. "return" has no message and its line stays open; "fault"
  // showed nothing, so there is no line to close.
  const Case cases[] = {
      {"stop", "", "\r\nPROMPT\r\n", "Execution terminated :  JOB COMPLETED \n", 1, false},
      {"error", "", "\r\nPROMPT\r\n",
       "run-time error 2514 in INPUT2 (line " + std::to_string(input2_line) +
           "): invalid character in integer field\n",
       255, true},
      {"fault", "", "", "internal error: probe fault\n", 255, true},
      {"transfer", "", "", "run-time error 2021 in QUORVAN (line 0): unit not connected to a file\n",
       255, true},
      {"unknown", "", "", "internal error: an exception of unknown type\n", 255, true},
      {"return", "", "\r\nBYE", "", 0, false},
      {"answer", "ANSWER\n", "\r\nANSWER? \r\n", "Execution terminated : ANSWERED\n", 1, false},
  };
  for (const Case& k : cases) {
    // A new directory for each case, or a fort15 kept by an earlier error case would be found by a
    // later one.
    TempDir dir;
    const InDirectory here(dir.path());
    const Ended o = run_in_memory(k.mode, std::string(k.input));
    EXPECT_EQ(o.out, k.out) << k.mode;
    EXPECT_EQ(o.err, k.err) << k.mode;
    EXPECT_EQ(o.status, k.status) << k.mode;
    EXPECT_EQ(fs::exists(dir / "fort15"), k.log_left) << k.mode;
    if (k.log_left) {
      EXPECT_EQ(read_bytes(dir / "fort15"), "LOG LINE\r\n") << k.mode;
    }
  }
}

TEST(RunFrame, EndOfInputWithoutEndExitIsErrorMinusOne) {
  TempDir dir;
  const InDirectory here(dir.path());
  // The input is empty, so the first read meets the end of file. The routine and line in the
  // message are left unchecked, hence the test of its start and end alone.
  const Ended o = run_in_memory("answer");
  EXPECT_EQ(o.out, "\r\nANSWER? \r\n");
  EXPECT_TRUE(o.err.starts_with("run-time error -1 in ")) << o.err;
  EXPECT_TRUE(o.err.ends_with("): end of file encountered\n")) << o.err;
  EXPECT_EQ(o.status, 255);
  EXPECT_TRUE(fs::exists(dir / "fort15"));
}

// Ctrl-C ends the process, so the run is a child of the test's own.
TEST(RunFrame, CtrlCIsCtrlBreak) {
  TempDir dir;
  TempDir capture;
  int in[2];
  // The parent keeps the write end open and sends nothing, so the child blocks in its read instead
  // of meeting end of file.
  ASSERT_EQ(::pipe(in), 0);
  const int out = ::open((capture / "out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
  const int err = ::open((capture / "err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    ::close(in[1]);
    // The child leaves through _exit on each path here, so it never returns into the test runner.
    // Statuses 120 and 121 differ from the expected 254 and tell a failed chdir from a run that
    // ended some other way.
    if (::chdir(dir.path().c_str()) != 0) ::_exit(120);
    platform::StreamConsole console(in[0], out, err);
    platform::install_break_handler(console);
    io::Context io(console);
    (void)run_frame(io, [] { body("answer"); });
    ::_exit(121);  // the run ended otherwise
  }
  ::close(in[0]);
  ::close(out);
  ::close(err);

  using Clock = std::chrono::steady_clock;
  // One deadline covers both waits below, so a child that hangs costs about 20 seconds at most.
  const auto deadline = Clock::now() + std::chrono::seconds(20);
  // The prompt is written after the break handler is installed. A signal sent earlier could kill
  // the child by the default action, and the status check would then see -1.
  while (read_bytes(capture / "out").find("ANSWER? ") == std::string::npos &&
         Clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ::kill(pid, SIGINT);
  int status = 0;
  // With WNOHANG the call gives 0 while the child still runs, which lets the loop watch the
  // deadline.
  while (::waitpid(pid, &status, WNOHANG) == 0) {
    if (Clock::now() > deadline) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &status, 0);
      ADD_FAILURE() << "the run did not end";
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ::close(in[1]);
  EXPECT_EQ(read_bytes(capture / "out"), "\r\nANSWER? \r\n");
  EXPECT_EQ(read_bytes(capture / "err"), "Execution terminated because of CTRL-BREAK\n");
  EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 254);
  EXPECT_EQ(read_bytes(dir / "fort15"), "LOG LINE\r\n");
}

TEST(RunFrame, PauseRunsLinesUntilAnEmptyOne) {
  const std::string_view err =
      "Execution suspended : ENTER A RETURN TO CONTINUE\nExecution terminated : DONE\n";
  struct Case {
    std::string_view input;
    const char* comspec;
    std::string_view out;
  };
  // In the outputs the first "\r\n" after BEFORE closes the prompt line at the pause, and the one
  // before AFTER is that record's own carriage control. What the commands print stands between
  // them. The echo row shows that the program named in COMSPEC is given "-c" and the line.
  const Case cases[] = {
      {"\n", nullptr, "\r\nBEFORE\r\n\r\nAFTER"},
      // A line of blanks is not empty: it is run, and the pause reads again.
      {"   \r\nprintf 3\n\n", nullptr, "\r\nBEFORE\r\n3\r\nAFTER"},
      // End of input resumes.
      {"", nullptr, "\r\nBEFORE\r\n\r\nAFTER"},
      {"echo one; echo two\r\nprintf 3\n\n", nullptr, "\r\nBEFORE\r\none\ntwo\n3\r\nAFTER"},
      {"dir /w\n\n", "/bin/echo", "\r\nBEFORE\r\n-c dir /w\n\r\nAFTER"},
      // The command reads on from just after its own line.
      {"read x; echo got $x\nline\n\n", nullptr, "\r\nBEFORE\r\ngot line\n\r\nAFTER"},
  };
  for (const Case& k : cases) {
    TempDir dir;
    const InDirectory here(dir.path());
    const ScopedEnv comspec("COMSPEC", k.comspec);
    const Ended o = run_on_files("pause", k.input);
    EXPECT_EQ(o.out, std::string(k.out) + "\r\n") << k.input;
    EXPECT_EQ(o.err, err) << k.input;
    EXPECT_EQ(o.status, 1) << k.input;
    EXPECT_FALSE(fs::exists(dir / "fort15"));
  }
}

// The run ignores SIGPIPE; a command run at a pause starts as from a shell.
TEST(RunFrame, APauseCommandStartsWithTheDefaultBrokenPipeAction) {
  // An ignored signal stays ignored across fork and exec, so a command would inherit this setting
  // unless it is reset before the command starts. The old action is put back after the run.
  struct sigaction ignore {}, before {};
  ignore.sa_handler = SIG_IGN;
  ::sigaction(SIGPIPE, &ignore, &before);
  TempDir dir;
  const InDirectory here(dir.path());
  const ScopedEnv comspec("COMSPEC", nullptr);
  // The command prints its own mask of ignored signals as the kernel reports it, in hexadecimal.
  const Ended o = run_on_files("pause", "sed -n 's/^SigIgn:[[:space:]]*//p' /proc/self/status\n\n");
  ::sigaction(SIGPIPE, &before, nullptr);
  const std::string_view shown = "\r\nBEFORE\r\n";
  ASSERT_TRUE(o.out.starts_with(shown)) << o.out;
  // stoul stops at the line end after the mask, so the AFTER record that follows does no harm.
  const unsigned long ignored = std::stoul(o.out.substr(shown.size()), nullptr, 16);
  // Signal n is bit n - 1 of the mask.
  EXPECT_EQ(ignored & (1UL << (SIGPIPE - 1)), 0UL) << o.out;
}

}  // namespace
}  // namespace quorvan
