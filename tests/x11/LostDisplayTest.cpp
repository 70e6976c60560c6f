#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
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

// Starts a program with its output into a pipe (returned through out, or
// dropped when out is null) and its error output into a file.
pid_t Spawn(const std::vector<std::string>& args, const std::vector<std::string>& env, int* out,
            const std::string& errorFile, int keepOpen = -1) {
  int pipe[2];
  if (pipe2(pipe, O_CLOEXEC) != 0) return -1;
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(out != nullptr ? pipe[1] : open("/dev/null", O_WRONLY), STDOUT_FILENO);
    dup2(open(errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), STDERR_FILENO);
    if (keepOpen >= 0) fcntl(keepOpen, F_SETFD, 0);
    for (const std::string& setting : env) putenv(const_cast<char*>(setting.c_str()));
    std::vector<char*> argv;
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    _exit(127);
  }
  close(pipe[1]);
  if (out != nullptr)
    *out = pipe[0];
  else
    close(pipe[0]);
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
        {"Xvfb", "-displayfd", std::to_string(numbers[1]), "-nolisten", "tcp", "-screen", "0", "1024x768x24"},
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
    const std::string errorFile = testing::TempDir() + "ovra-lost-display.txt";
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
