#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
// Generous: a sanitizer build on a busy machine starts slowly.
constexpr auto kPatience = std::chrono::seconds(120);

enum class Outcome { Line, Closed, TimedOut };

// Waits for a whole line from fd, for its writer to close it, or for the
// deadline, whichever comes first.
Outcome ReadLine(int fd, Clock::time_point deadline, std::string& line) {
  std::string got;
  for (;;) {
    if (auto end = got.find('\n'); end != std::string::npos) {
      line = got.substr(0, end);
      return Outcome::Line;
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) return Outcome::TimedOut;
    pollfd ready{fd, POLLIN, 0};
    const int polled = poll(&ready, 1, static_cast<int>(left.count()));
    if (polled < 0 && errno == EINTR) continue;
    if (polled == 0) return Outcome::TimedOut;
    char buffer[256];
    const ssize_t n = polled < 0 ? -1 : read(fd, buffer, sizeof buffer);
    if (n <= 0) return Outcome::Closed;
    got.append(buffer, static_cast<size_t>(n));
  }
}

// This process's environment with the given settings added or put in place.
std::vector<std::string> Environment(const std::vector<std::string>& settings) {
  std::vector<std::string> env;
  for (char** entry = environ; *entry != nullptr; ++entry) env.emplace_back(*entry);
  for (const std::string& setting : settings) {
    const std::string name = setting.substr(0, setting.find('=') + 1);
    auto same =
        std::find_if(env.begin(), env.end(), [&](const std::string& e) { return e.starts_with(name); });
    if (same != env.end())
      *same = setting;
    else
      env.push_back(setting);
  }
  return env;
}

std::vector<char*> Pointers(std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  for (std::string& text : strings) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

// Where Spawn puts the descriptor it is asked to pass on.
constexpr int kPassedFd = 3;

// Starts a program with its output into a pipe (returned through out, or
// dropped when out is null) and its error output into a file; passed, if
// given, becomes the program's kPassedFd. The toolkit's threads run in this
// process, so the child must run nothing of ours before the exec: one of
// them may hold the allocator's lock at a fork, and a forked child that
// allocates then waits for ever. Everything is built here first.
pid_t Spawn(const std::vector<std::string>& args, const std::vector<std::string>& settings, int* out,
            const std::string& errorFile, int passed = -1) {
  std::vector<std::string> argStrings = args;
  std::vector<std::string> envStrings = Environment(settings);
  const std::vector<char*> argv = Pointers(argStrings);
  const std::vector<char*> envp = Pointers(envStrings);
  int pipe[2] = {-1, -1};
  if (out != nullptr && pipe2(pipe, O_CLOEXEC) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  bool planned = (out != nullptr ? posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO)
                                 : posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null",
                                                                    O_WRONLY, 0)) == 0;
  planned = planned && posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorFile.c_str(),
                                                        O_WRONLY | O_CREAT | O_TRUNC, 0600) == 0;
  // Last, once the output has its own copy of the pipe. Should passed already
  // be kPassedFd, glibc clears its close-on-exec flag in the child instead.
  planned = planned && (passed < 0 || posix_spawn_file_actions_adddup2(&actions, passed, kPassedFd) == 0);
  pid_t pid = -1;
  if (planned && posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  if (out != nullptr) {
    close(pipe[1]);
    if (pid > 0)
      *out = pipe[0];
    else
      close(pipe[0]);
  }
  return pid;
}

// An X server of the test's own, so that ending it takes no other client's
// display away.
class XServer {
 public:
  XServer() {
    int numbers[2];
    if (pipe2(numbers, O_CLOEXEC) != 0) return;
    pid_ = Spawn(
        {"Xvfb", "-displayfd", std::to_string(kPassedFd), "-nolisten", "tcp", "-screen", "0", "1024x768x24"},
        {}, nullptr, "/dev/null", numbers[1]);
    close(numbers[1]);
    std::string number;
    if (pid_ > 0 && ReadLine(numbers[0], Clock::now() + kPatience, number) == Outcome::Line)
      display_ = ":" + number;
    close(numbers[0]);
  }
  ~XServer() { End(); }
  XServer(const XServer&) = delete;
  XServer& operator=(const XServer&) = delete;

  const std::string& display() const { return display_; }
  void End() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

 private:
  pid_t pid_ = -1;
  std::string display_;
};

std::string ReadFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

TEST(LostDisplay, EndsTheProgramWithStatusOneAndTheToolkitsMessage) {
  for (const char* when : {"open", "dismissed"}) {
    SCOPED_TRACE(std::string("the notice ") + when);
    XServer server;
    ASSERT_FALSE(server.display().empty()) << "Xvfb did not start";
    // Named for this process: other builds' runs of this test share the directory.
    const std::string errorFile =
        testing::TempDir() + "ovra-lost-display-" + std::to_string(getpid()) + ".txt";
    // The toolkit ends the program at once, skipping its shut-down: what it
    // holds then is no leak.
    const char* sanitizer = std::getenv("ASAN_OPTIONS");
    const std::string noLeakCheck =
        "ASAN_OPTIONS=" + (sanitizer != nullptr ? std::string(sanitizer) + ":" : "") + "detect_leaks=0";
    int out = -1;
    const pid_t child =
        Spawn({OVRA_X11_CHILD, when}, {"DISPLAY=" + server.display(), "QT_QPA_PLATFORM=xcb", noLeakCheck},
              &out, errorFile);
    ASSERT_GT(child, 0);
    std::string line;
    const bool ready = ReadLine(out, Clock::now() + kPatience, line) == Outcome::Line;
    if (ready)
      server.End();
    else
      kill(child, SIGKILL);
    // Its output closes when it ends.
    const auto deadline = Clock::now() + kPatience;
    Outcome after = Outcome::Line;
    for (std::string more; after == Outcome::Line;) after = ReadLine(out, deadline, more);
    close(out);
    const bool ended = after == Outcome::Closed;
    if (!ended) kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    const std::string errors = ReadFile(errorFile);
    std::remove(errorFile.c_str());
    ASSERT_TRUE(ready) << "the notice never came up; the program said:\n" << errors;
    EXPECT_EQ(line, "ready: Please select the sex of the student before proceeding.");
    ASSERT_TRUE(ended) << "the program went on without its display";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1)
        << (WIFSIGNALED(status) ? "killed by signal " + std::to_string(WTERMSIG(status))
                                : "status " + std::to_string(WEXITSTATUS(status)))
        << "; it said:\n"
        << errors;
    EXPECT_NE(errors.find("The X11 connection broke"), std::string::npos) << errors;
  }
}
