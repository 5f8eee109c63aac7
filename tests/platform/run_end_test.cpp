// The ends of a run as a user sees them: the probe program is run in a
// directory of its own and its output, status and left files are checked.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <thread>
#include <vector>

#include "tests/support/temp_dir.h"

namespace quorvan {
namespace {

namespace fs = std::filesystem;
using quorvan::testing::read_bytes;
using quorvan::testing::TempDir;

struct ProbeResult {
  std::string out;
  std::string err;
  int status = -1;  // exit status, or -1 when it did not exit
};

// `mode` and `input` are views, so the text behind them must outlive the run; the cases here use
// string literals. An empty `comspec` means that the probe runs with COMSPEC unset.
struct ProbeRun {
  ProbeRun(std::string_view m, std::string_view in = "",
           std::optional<std::string> interpreter = std::nullopt,
           std::optional<std::string> interrupt = std::nullopt)
      : mode(m),
        input(in),
        comspec(std::move(interpreter)),
        interrupt_after(std::move(interrupt)) {}
  std::string_view mode;
  std::string_view input;
  std::optional<std::string> comspec;
  // Send Ctrl-C once standard output holds this.
  std::optional<std::string> interrupt_after;
};

// Runs the probe in `dir` with `run.input` on standard input.
ProbeResult run_probe(const TempDir& dir, const ProbeRun& run) {
  // The captured output goes to a directory of its own, so `dir` holds only what the probe leaves
  // there.
  TempDir capture;
  const fs::path out = capture / "out";
  const fs::path err = capture / "err";
  int in[2];
  if (::pipe(in) != 0) return {};
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(in[0], STDIN_FILENO);
    ::close(in[0]);
    ::close(in[1]);
    ::dup2(::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666), STDOUT_FILENO);
    ::dup2(::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666), STDERR_FILENO);
    // The child leaves through _exit, so it does not run the exit handlers or flush the buffers
    // copied from the test process. Status 120 stands for a failed chdir and 121 for a failed
    // exec. Its changes to the environment do not reach the parent.
    if (::chdir(dir.path().c_str()) != 0) ::_exit(120);
    if (run.comspec) {
      ::setenv("COMSPEC", run.comspec->c_str(), 1);
    } else {
      ::unsetenv("COMSPEC");
    }
    const std::string mode(run.mode);
    ::execl(RUN_END_PROBE, RUN_END_PROBE, mode.c_str(), static_cast<char*>(nullptr));
    ::_exit(121);
  }
  ::close(in[0]);
  // All input is written before the parent waits for anything. The inputs are a few dozen bytes at
  // most and fit into a pipe's buffer, so the write does not depend on the probe reading at the
  // same time.
  if (::write(in[1], run.input.data(), run.input.size()) != static_cast<ssize_t>(run.input.size()))
    ADD_FAILURE() << "input not written";

  using Clock = std::chrono::steady_clock;
  // One limit of 20 seconds covers both the wait for the prompt and the wait for the end.
  const auto deadline = Clock::now() + std::chrono::seconds(20);
  if (run.interrupt_after) {
    // The output file is polled until the prompt is there, so the interrupt does not arrive while
    // the probe is still starting. The write end of the pipe stays open meanwhile; otherwise the
    // probe would see the end of input before the signal. When the limit passes, the signal is
    // sent anyway and the loop below deals with a probe that hangs.
    while (read_bytes(out).find(*run.interrupt_after) == std::string::npos &&
           Clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ::kill(pid, SIGINT);
  }
  ::close(in[1]);

  // The write end is closed by now, so a probe that reads on gets the end of input and does not
  // block.
  int status = 0;
  // WNOHANG returns 0 while the probe is running, which leaves room to check the limit. A probe
  // that overruns is killed and then waited for, so that no zombie is left.
  while (::waitpid(pid, &status, WNOHANG) == 0) {
    if (Clock::now() > deadline) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &status, 0);
      ADD_FAILURE() << "the probe did not end";
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return ProbeResult{read_bytes(out), read_bytes(err),
                     WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

TEST(RunEnd, TextsStatusesAndScratchFiles) {
  struct Case {
    ProbeRun run;
    std::string_view out;
    std::string_view err;
    int status;
    bool log_left;
  };
  // A stop gives status 1 and a plain return 0, and both take the scratch file fort15 away. A
  // run-time error or an internal fault gives 255 and leaves the file with its line. The texts
  // about the end go to standard error, apart from the program's own output.
  const Case cases[] = {
      {{"stop", ""}, "\r\nPROMPT\r\n", "Execution terminated :  JOB COMPLETED \n", 1, false},
      {{"error", ""},
       "\r\nPROMPT\r\n",
       "run-time error 2514 in INPUT2 (line 500): invalid character in integer field\n",
       255,
       true},
      {{"fault", ""}, "", "internal error: probe fault\n", 255, true},
      {{"return", ""}, "\r\nBYE", "", 0, false},
      {{"answer", "ANSWER\n"}, "\r\nANSWER? \r\n", "Execution terminated : ANSWERED\n", 1, false},
  };
  for (const Case& k : cases) {
    // A fresh directory for each case, so a fort15 found there comes from this run.
    TempDir dir;
    const ProbeResult o = run_probe(dir, k.run);
    EXPECT_EQ(o.out, k.out) << k.run.mode;
    EXPECT_EQ(o.err, k.err) << k.run.mode;
    EXPECT_EQ(o.status, k.status) << k.run.mode;
    EXPECT_EQ(fs::exists(dir / "fort15"), k.log_left) << k.run.mode;
    if (k.log_left) {
      EXPECT_EQ(read_bytes(dir / "fort15"), "LOG LINE\r\n") << k.run.mode;
    }
  }
}

TEST(RunEnd, EndOfInputWithoutEndExitIsErrorMinusOne) {
  TempDir dir;
  // With no input the pipe is closed right after the start, so the read for the answer meets the
  // end of the file. The place named between the two checked parts of the message is left open.
  const ProbeResult o = run_probe(dir, {"answer"});
  EXPECT_EQ(o.out, "\r\nANSWER? \r\n");
  EXPECT_TRUE(o.err.starts_with("run-time error -1 in ")) << o.err;
  EXPECT_TRUE(o.err.ends_with("): end of file encountered\n")) << o.err;
  EXPECT_EQ(o.status, 255);
  EXPECT_TRUE(fs::exists(dir / "fort15"));
}

TEST(RunEnd, CtrlCIsCtrlBreak) {
  TempDir dir;
  // The empty input is not an end of input here, because the pipe stays open until the interrupt
  // has been sent. Status 254 tells this end apart from the 255 of an error, but the log stays as
  // it does there.
  const ProbeResult o = run_probe(dir, {"answer", "", std::nullopt, "ANSWER? "});
  EXPECT_EQ(o.out, "\r\nANSWER? \r\n");
  EXPECT_EQ(o.err, "Execution terminated because of CTRL-BREAK\n");
  EXPECT_EQ(o.status, 254);
  EXPECT_EQ(read_bytes(dir / "fort15"), "LOG LINE\r\n");
}

TEST(RunEnd, PauseRunsLinesUntilAnEmptyOne) {
  const std::string_view err =
      "Execution suspended : ENTER A RETURN TO CONTINUE\nExecution terminated : DONE\n";
  struct Case {
    ProbeRun run;
    std::string_view out;
  };
  // Each line goes to the program named by COMSPEC as the argument after -c, which /bin/echo makes
  // visible by printing "-c dir /w". Without COMSPEC a shell runs it, so "echo one; echo two" is
  // two commands. A carriage return at the end of a line is not passed on. Output of commands ends
  // in a bare \n, while the probe's own lines use \r\n.
  const Case cases[] = {
      {{"pause", "\n"}, "\r\nBEFORE\r\n\r\nAFTER"},
      // A line of blanks is not empty: it is run, and the pause reads again.
      {{"pause", "   \r\nprintf 3\n\n"}, "\r\nBEFORE\r\n3\r\nAFTER"},
      // End of input resumes.
      {{"pause", ""}, "\r\nBEFORE\r\n\r\nAFTER"},
      {{"pause", "echo one; echo two\r\nprintf 3\n\n"}, "\r\nBEFORE\r\none\ntwo\n3\r\nAFTER"},
      {{"pause", "dir /w\n\n", "/bin/echo"}, "\r\nBEFORE\r\n-c dir /w\n\r\nAFTER"},
  };
  for (const Case& k : cases) {
    TempDir dir;
    const ProbeResult o = run_probe(dir, k.run);
    // The line end after AFTER is common to all cases and is added here.
    EXPECT_EQ(o.out, std::string(k.out) + "\r\n") << k.run.input;
    EXPECT_EQ(o.err, err) << k.run.input;
    EXPECT_EQ(o.status, 1) << k.run.input;
    EXPECT_FALSE(fs::exists(dir / "fort15"));
  }
}

}  // namespace
}  // namespace quorvan
