/*
 * Runs the program under test on an X server of its own and lets tests type, click, look and wait
 * as a user would. Each child goes through a ChildSpec and Spawn, except the one in a terminal,
 * which forkpty starts. Input and focus go through short-lived xdotool runs, while titles, sizes,
 * moves and pictures use a fresh Xlib connection per question. The constructor must have got a
 * display before a program can start, and WaitForWindow must have found window_ before the calls
 * that address the window. The pids in program_ and server_ decide what the destructor still has
 * to kill, so they go back to -1 once reaped.
 */
#include "support/x_session.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

#include "support/png_image.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kPollInterval = std::chrono::milliseconds(20);

// Environment changes for a child: a value sets the variable, nothing removes it.
using EnvironmentChanges = std::map<std::string, std::optional<std::string>>;

// Copies the caller's environment without the variables named in changes, then adds those that
// have a value. Leaving out the old entry first means that no changed name appears twice, as a
// child might read either one. {"LANG", nullopt} therefore drops LANG, and {"DISPLAY", ":7"}
// replaces it.
std::vector<std::string> ChildEnvironment(const EnvironmentChanges& changes) {
  std::vector<std::string> result;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string variable = *entry;
    const std::string name = variable.substr(0, variable.find('='));
    if (changes.count(name) == 0) result.push_back(variable);
  }
  for (const auto& [name, value] : changes) {
    if (value) result.push_back(name + "=" + *value);
  }
  return result;
}

// How a child is to be started. The descriptors are only borrowed: Spawn copies them in the child,
// and the caller still closes its own.
struct ChildSpec {
  std::vector<std::string> argv;
  std::vector<std::string> environment;
  std::string folder;                                        // current folder; empty: the caller's
  int in = -1, out = -1, err = -1;                           // -1: /dev/null
  bool closeIn = false, closeOut = false, closeErr = false;  // started without it
  int inherit = -1;        // one more descriptor the child keeps (Xvfb's -displayfd)
  long fileSizeLimit = 0;  // RLIMIT_FSIZE in bytes; 0: as the caller has it
};

// The pointers lead into the given strings, so these must outlive the result and stay unchanged.
// execve needs the null at the end to find the end of the list.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
  std::vector<char*> result;
  for (std::string& s : strings) result.push_back(s.data());
  result.push_back(nullptr);
  return result;
}

// Builds all arrays before fork, because allocating memory in the child could hang on a lock
// another thread held. Returns -1 when fork fails, a pid that KillAndReap and StopAndReap ignore.
// A failed exec shows only later, as exit code 127.
pid_t Spawn(ChildSpec child) {
  std::vector<char*> argv = Pointers(child.argv);
  std::vector<char*> envp = Pointers(child.environment);
  const int devNull = open("/dev/null", O_RDWR | O_CLOEXEC);
  const pid_t pid = fork();
  if (pid == 0) {
    // Only async-signal-safe calls from here on.
    dup2(child.in >= 0 ? child.in : devNull, 0);
    // The copies dup2 makes lack the close-on-exec flag, so they survive execve while the
    // originals, opened with O_CLOEXEC, disappear.
    dup2(child.out >= 0 ? child.out : devNull, 1);
    dup2(child.err >= 0 ? child.err : devNull, 2);
    // Closing comes after the redirection, so that the program finds no descriptor at all here
    // instead of /dev/null.
    if (child.closeIn) close(0);
    if (child.closeOut) close(1);
    if (child.closeErr) close(2);
    // Clears close-on-exec in the child alone; the parent's descriptor keeps its flag, so children
    // started later do not inherit it.
    if (child.inherit >= 0) fcntl(child.inherit, F_SETFD, 0);
    // The signals about output as a shell leaves them, whatever the test runner set.
    signal(SIGPIPE, SIG_DFL);
    // An ignored signal stays ignored across execve. Without the reset, a write past fileSizeLimit
    // could fail with an error where a user's program would be ended by the signal.
    signal(SIGXFSZ, SIG_DFL);
    signal(SIGHUP, SIG_DFL);
    if (child.fileSizeLimit > 0) {
      const rlimit limit{static_cast<rlim_t>(child.fileSizeLimit),
                         static_cast<rlim_t>(child.fileSizeLimit)};
      setrlimit(RLIMIT_FSIZE, &limit);
    }
    // _exit leaves the stdio buffers copied from the parent unflushed, which exit would write a
    // second time. 126 and 127 are the codes a shell uses for a command it cannot run or cannot
    // find.
    if (!child.folder.empty() && chdir(child.folder.c_str()) != 0) _exit(126);
    setpgid(0, 0);  // its own group, so that its children go with it
    // Returns only on failure. It does not search PATH, so argv[0] must be a path, and a relative
    // one counts from the folder just entered.
    execve(argv[0], argv.data(), envp.data());
    _exit(127);
  }
  close(devNull);
  return pid;
}

// The exit code, or nothing on timeout or death by signal. The child is reaped either way
// except on timeout. shellStatus, when given, gets the status as a shell reports it.
std::optional<int> WaitForChild(pid_t pid, std::chrono::milliseconds timeout, bool& ended,
                                std::optional<int>* shellStatus = nullptr) {
  // ended tells the two empty results apart: false means that the child still runs and the caller
  // has to deal with it, true that there is nothing left to reap.
  const auto deadline = Clock::now() + timeout;
  ended = false;
  for (;;) {
    int status = 0;
    const pid_t done = waitpid(pid, &status, WNOHANG);
    if (done == pid) {
      ended = true;
      // A child killed by SIGKILL (9) gives 137 here, while the returned value stays empty.
      if (shellStatus != nullptr && WIFSIGNALED(status)) *shellStatus = 128 + WTERMSIG(status);
      if (WIFEXITED(status)) {
        if (shellStatus != nullptr) *shellStatus = WEXITSTATUS(status);
        return WEXITSTATUS(status);
      }
      return std::nullopt;
    }
    // waitpid has no such child to report, so waiting longer is pointless. It counts as ended,
    // with shellStatus left as it was.
    if (done < 0) {
      ended = true;
      return std::nullopt;
    }
    // Checked after waitpid, so a child that ended during the last sleep is still reaped with its
    // code.
    if (Clock::now() > deadline) return std::nullopt;
    std::this_thread::sleep_for(kPollInterval);
  }
}

// The guard matters: with -1, the kill calls below would address process 1 and every process the
// user may signal, and with 0 the tests' own group.
void KillAndReap(pid_t pid) {
  if (pid <= 0) return;
  // The group takes the child's own children along. The second kill reaches a child that has not
  // got as far as setpgid and so has no group of its own yet.
  kill(-pid, SIGKILL);
  kill(pid, SIGKILL);
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
}

// Ends a child politely (SIGTERM), then for sure.
void StopAndReap(pid_t pid) {
  if (pid <= 0) return;
  // SIGTERM lets the X server remove its lock file and socket, which SIGKILL would leave behind.
  kill(pid, SIGTERM);
  bool ended = false;
  WaitForChild(pid, std::chrono::seconds(5), ended);
  if (!ended) KillAndReap(pid);
}

// Reads from fd until end of file, a line end (when stopAtLine) or the deadline.
std::string ReadUntil(int fd, Clock::time_point deadline, bool stopAtLine) {
  // A timeout or a read error also returns what has arrived so far, so callers check the text
  // itself for completeness.
  std::string text;
  for (;;) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    // poll gets only the time left, so many small pieces of output cannot stretch the wait beyond
    // the deadline.
    if (left.count() <= 0) break;
    pollfd p{fd, POLLIN, 0};
    const int ready = poll(&p, 1, static_cast<int>(left.count()));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) break;
    char buffer[512];
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    text.append(buffer, static_cast<std::size_t>(n));
    // The last read may have brought bytes after the line end; the caller cuts them off.
    if (stopAtLine && text.find('\n') != std::string::npos) break;
  }
  return text;
}

struct CommandResult {
  bool succeeded = false;  // ended in time with exit code 0
  std::string output;
};

// Runs a tool (xdotool) on the display and collects its standard output.
CommandResult RunTool(const std::vector<std::string>& argv, const std::string& display) {
  int pipeFds[2];
  if (pipe2(pipeFds, O_CLOEXEC) != 0) return {};
  ChildSpec child;
  child.argv = argv;
  child.environment = ChildEnvironment({{"DISPLAY", display}});
  child.out = pipeFds[1];
  const pid_t pid = Spawn(child);
  // As long as this process held the write end, the read below would never see the end of the
  // output.
  close(pipeFds[1]);
  CommandResult result;
  // Reading comes before waiting: a tool with more output than the pipe holds would otherwise
  // block and never exit. Reading and waiting each have their own timeout, so a stuck tool can
  // take twice kSessionTimeout.
  result.output = ReadUntil(pipeFds[0], Clock::now() + kSessionTimeout, false);
  close(pipeFds[0]);
  bool ended = false;
  const std::optional<int> code = WaitForChild(pid, kSessionTimeout, ended);
  if (!ended) KillAndReap(pid);
  // An empty code compares unequal to 0, so a timeout or a death by signal counts as failure too.
  result.succeeded = code == 0;
  return result;
}

// Stands in for the PATH search that execve does not do. A tool found nowhere keeps its bare name,
// so starting it normally ends with 127 and RunTool reports failure.
std::string FindTool(const std::string& name) {
  for (const char* folder : {"/usr/bin/", "/usr/local/bin/", "/bin/"}) {
    const std::string path = folder + name;
    if (access(path.c_str(), X_OK) == 0) return path;
  }
  return name;
}

// A file that cannot be opened reads as an empty string.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// mkdtemp replaces the X's in place, so pattern holds the real folder name afterwards. An empty
// result means that no folder was made.
std::string MakeTemporaryFolder() {
  const char* base = std::getenv("TMPDIR");
  std::string pattern =
      std::string(base != nullptr && *base != 0 ? base : "/tmp") + "/umlaufwerk-e2e-XXXXXX";
  if (mkdtemp(pattern.data()) == nullptr) return {};
  return pattern;
}

// The program under test: with the sanitizers, X and SDL's own allocations kept to the
// end of the program are no leaks of ours. The user's languages are none, so that the
// program speaks German whoever runs the tests, unless a test gives it languages.
EnvironmentChanges ProgramEnvironment(const std::optional<std::string>& display,
                                      const std::map<std::string, std::string>& languages = {}) {
  // The caller's own options are kept and ours goes last, because the last setting of an option
  // wins: "halt_on_error=0" becomes "halt_on_error=0:detect_leaks=0".
  std::string asan = "detect_leaks=0";
  if (const char* outer = std::getenv("ASAN_OPTIONS"); outer != nullptr && *outer != 0) {
    asan = std::string(outer) + ":detect_leaks=0";
  }
  // Dropping WAYLAND_DISPLAY and naming the x11 driver keep the window on the session's server
  // even when the tests run on a desktop.
  EnvironmentChanges changes = {{"DISPLAY", display},
                                {"WAYLAND_DISPLAY", std::nullopt},
                                {"SDL_VIDEODRIVER", std::string("x11")},
                                {"ASAN_OPTIONS", asan},
                                {"LANGUAGE", std::nullopt},
                                {"LC_ALL", std::nullopt},
                                {"LC_MESSAGES", std::nullopt},
                                {"LANG", std::nullopt}};
  // Entered last, so that a language the test chose replaces the removal above.
  for (const auto& [name, value] : languages) changes[name] = value;
  return changes;
}

// The first entry is also the path that is executed, after the change of folder, so
// UMLAUFWERK_BINARY has to be an absolute path.
std::vector<std::string> ProgramArgv(const std::vector<std::string>& words) {
  std::vector<std::string> argv{UMLAUFWERK_BINARY};
  argv.insert(argv.end(), words.begin(), words.end());
  return argv;
}

// A question about a window that changes or goes away meanwhile (a resize, the end of the
// program) gets an X error: that question has no answer, and the test goes on.
int IgnoreXError(::Display*, XErrorEvent*) { return 0; }

::Display* OpenDisplayForQuestions(const std::string& display) {
  // The handler holds for the whole process and stays installed. Xlib's default one would end the
  // test run at the first error, for example on a window that has just closed.
  XSetErrorHandler(IgnoreXError);
  return XOpenDisplay(display.c_str());
}

// The name the program's next screenshot gets: the first free number.
std::string NextScreenshotPath(const std::string& folder) {
  for (int number = 1;; ++number) {
    char name[32];
    std::snprintf(name, sizeof name, "/umlaufwerk-%04d.png", number);
    if (!std::filesystem::exists(folder + name)) return folder + name;
  }
}

}  // namespace

// Each early return leaves display_ empty, which is what Ready() reports as failure; the
// destructor copes with whatever had been started by then.
XSession::XSession() {
  folder_ = MakeTemporaryFolder();
  if (folder_.empty()) return;
  workFolder_ = folder_ + "/work";
  std::filesystem::create_directory(workFolder_);

  int pipeFds[2];
  if (pipe2(pipeFds, O_CLOEXEC) != 0) return;
  const int log =
      open((folder_ + "/xvfb.log").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  ChildSpec child;
  // -displayfd: the server picks a free display itself and writes its number when it
  // accepts connections, so that sessions in parallel never collide.
  child.argv = {FindTool("Xvfb"), "-displayfd", std::to_string(pipeFds[1]),
                "-screen",        "0",          "1400x1100x24",
                "-nolisten",      "tcp",        "-noreset"};
  child.environment = ChildEnvironment({});
  child.out = log;
  child.err = log;
  child.inherit = pipeFds[1];
  server_ = Spawn(child);
  // With this end closed, a server that dies at once gives end of file below instead of using up
  // the whole timeout.
  close(pipeFds[1]);
  if (log >= 0) close(log);
  const std::string number = ReadUntil(pipeFds[0], Clock::now() + kSessionTimeout, true);
  close(pipeFds[0]);
  const std::size_t end = number.find('\n');
  // Without a line end the number may be cut short, or the server never got ready.
  if (end == std::string::npos || end == 0) return;
  // The line "99\n" has its end at 2 and gives ":99".
  display_.assign(1, ':');
  display_.append(number, 0, end);
}

// The program goes before the server it draws on, and the folder last, since both write their
// output into it.
XSession::~XSession() {
  KillAndReap(program_);
  if (terminal_ >= 0) close(terminal_);
  StopAndReap(server_);
  if (!folder_.empty()) {
    // The form with an error code does not throw, which in a destructor would end the test run.
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
}

bool XSession::Start(const std::vector<std::string>& words, const std::string& input) {
  ProgramStreams streams;
  streams.input = input;
  return Start(words, streams);
}

bool XSession::Start(const std::vector<std::string>& words, const ProgramStreams& streams) {
  // One program at a time: a second start is refused until WaitForExit or WaitForStatus has reaped
  // the first.
  if (!Ready() || program_ > 0) return false;
  std::string inputPath = folder_ + "/input.txt";
  // The temporary stream is closed at the end of this statement, so the text is in the file before
  // the file is opened for the child.
  std::ofstream(inputPath, std::ios::binary) << streams.input;
  if (streams.inputPath) inputPath = *streams.inputPath;
  const int in = open(inputPath.c_str(), O_RDONLY | O_CLOEXEC);
  const std::string outputPath = streams.outputPath.value_or(folder_ + "/output.txt");
  // A descriptor from the caller is duplicated, so that the close below ends only our copy and the
  // caller's stays open.
  const int out = streams.outputDescriptor >= 0
                      ? fcntl(streams.outputDescriptor, F_DUPFD_CLOEXEC, 0)
                      : open(outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  const int err =
      open((folder_ + "/errors.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  ChildSpec child;
  child.argv = ProgramArgv(words);
  child.environment = ChildEnvironment(ProgramEnvironment(display_, languages_));
  child.folder = workFolder_;
  child.in = in;
  child.out = out;
  child.err = err;
  child.closeIn = streams.inputClosed;
  child.closeOut = streams.outputClosed;
  child.closeErr = streams.errorsClosed;
  child.fileSizeLimit = streams.fileSizeLimit;
  program_ = Spawn(child);
  close(in);
  close(out);
  close(err);
  return program_ > 0;
}

bool XSession::StartInTerminal(const std::vector<std::string>& words, const TerminalSetup& setup) {
  if (!Ready() || program_ > 0) return false;
  std::vector<std::string> argvStrings = ProgramArgv(words);
  EnvironmentChanges environment = ProgramEnvironment(display_, languages_);
  environment["TERM"] = setup.term;
  std::vector<std::string> envStrings = ChildEnvironment(environment);
  std::vector<char*> argv = Pointers(argvStrings);
  std::vector<char*> envp = Pointers(envStrings);
  const std::string folder = workFolder_;
  int master = -1;
  // The child leads a session of its own with the terminal as its controlling one, so
  // its process group is its pid, as Spawn's children have.
  winsize size{};
  // The size is set before the program starts, so its first question about the terminal already
  // gets it.
  size.ws_col = static_cast<unsigned short>(setup.columns);
  size.ws_row = static_cast<unsigned short>(setup.rows);
  const pid_t pid = forkpty(&master, nullptr, nullptr, &size);
  if (pid == 0) {
    if (chdir(folder.c_str()) != 0) _exit(126);
    execve(argv[0], argv.data(), envp.data());
    _exit(127);
  }
  if (pid < 0) return false;
  // Otherwise each xdotool run would inherit the master side and could keep the terminal alive
  // after it is closed here.
  fcntl(master, F_SETFD, FD_CLOEXEC);
  program_ = pid;
  terminal_ = master;
  return true;
}

// Takes what is there without waiting, since poll has a timeout of 0, and adds it to the text kept
// so far. The reference is to that member, so later calls change what it shows.
const std::string& XSession::TerminalText() {
  for (;;) {
    pollfd p{terminal_, POLLIN, 0};
    if (terminal_ < 0 || poll(&p, 1, 0) <= 0) break;
    char buffer[512];
    const ssize_t n = read(terminal_, buffer, sizeof buffer);
    if (n <= 0) break;  // EIO once the program has ended
    terminalText_.append(buffer, static_cast<std::size_t>(n));
  }
  return terminalText_;
}

bool XSession::WaitForTerminalText(const std::string& text) {
  const auto deadline = Clock::now() + kSessionTimeout;
  // Each round also drains the terminal, so a program with much output does not block on a full
  // buffer. The whole text so far is searched, so an earlier appearance counts as well.
  while (TerminalText().find(text) == std::string::npos) {
    if (Clock::now() > deadline) return false;
    std::this_thread::sleep_for(kPollInterval);
  }
  return true;
}

bool XSession::TypeInTerminal(const std::string& text) {
  if (terminal_ < 0) return false;
  // A partial write counts as failure, though some of the text has then been typed.
  return write(terminal_, text.data(), text.size()) == static_cast<ssize_t>(text.size());
}

bool XSession::WaitForWindow() {
  const std::string xdotool = FindTool("xdotool");
  const auto deadline = Clock::now() + kSessionTimeout;
  while (window_ == 0) {
    if (Clock::now() > deadline) return false;
    const CommandResult found =
        RunTool({xdotool, "search", "--onlyvisible", "--name", "^Umlaufwerk$"}, display_);
    // strtoul stops at the line end, so with several matches the first window is taken. No number
    // gives 0, which keeps the search going.
    if (found.succeeded) window_ = std::strtoul(found.output.c_str(), nullptr, 10);
    if (window_ == 0) std::this_thread::sleep_for(kPollInterval);
  }
  // No window manager gives the focus, so take it; the pointer goes inside as well.
  const std::string id = std::to_string(window_);
  // Shares its deadline with the search above. Focus can be refused while the window is still
  // appearing, so it is requested again until the server names this window as its holder.
  while (Clock::now() < deadline) {
    RunTool({xdotool, "windowfocus", id}, display_);
    RunTool({xdotool, "mousemove", "--window", id, "100", "100"}, display_);
    const CommandResult focus = RunTool({xdotool, "getwindowfocus"}, display_);
    if (focus.succeeded && std::strtoul(focus.output.c_str(), nullptr, 10) == window_) return true;
    std::this_thread::sleep_for(kPollInterval);
  }
  return false;
}

bool XSession::Keys(const std::vector<std::string>& names, int delayMs) {
  // One xdotool run sends all keys in order. Success means that they were sent, not that the
  // program has acted on them.
  std::vector<std::string> argv{FindTool("xdotool"), "key", "--delay", std::to_string(delayMs)};
  argv.insert(argv.end(), names.begin(), names.end());
  return RunTool(argv, display_).succeeded;
}

bool XSession::Click(int x, int y, int button) {
  return RunTool({FindTool("xdotool"), "mousemove", "--window", std::to_string(window_),
                  std::to_string(x), std::to_string(y), "click", std::to_string(button)},
                 display_)
      .succeeded;
}

bool XSession::Drag(int fromX, int fromY, int toX, int toY, int button) {
  const std::string id = std::to_string(window_);
  std::vector<std::string> argv{
      FindTool("xdotool"),   "mousemove",           "--window",  id,
      std::to_string(fromX), std::to_string(fromY), "mousedown", std::to_string(button)};
  constexpr int kMotions = 8;
  // Multiplying before dividing spreads the rounding and makes the last motion hit the target
  // exactly: from 10 to 30 the steps are 12, 15, 17, 20, 22, 25, 27, 30.
  for (int part = 1; part <= kMotions; ++part) {
    argv.insert(argv.end(), {"mousemove", "--window", id,
                             std::to_string(fromX + (toX - fromX) * part / kMotions),
                             std::to_string(fromY + (toY - fromY) * part / kMotions)});
  }
  argv.insert(argv.end(), {"mouseup", std::to_string(button)});
  return RunTool(argv, display_).succeeded;
}

bool XSession::Wheel(int x, int y, int notches) {
  std::vector<std::string> argv{FindTool("xdotool"),     "mousemove",       "--window",
                                std::to_string(window_), std::to_string(x), std::to_string(y)};
  // X knows a wheel notch as a click: -3 gives three clicks of button 5, and 0 only moves the
  // pointer.
  for (int i = 0; i < (notches > 0 ? notches : -notches); ++i) {
    argv.insert(argv.end(), {"click", notches > 0 ? "4" : "5"});
  }
  return RunTool(argv, display_).succeeded;
}

// _NET_WM_NAME, the UTF-8 title window managers show (WM_NAME holds only what the locale
// can encode).
std::string XSession::WindowTitle() const {
  ::Display* x = XOpenDisplay(display_.c_str());
  if (x == nullptr) return "";
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  std::string title;
  // The length 1024 counts units of 32 bits, so up to 4096 bytes of title are read. A property of
  // another type yields a count of 0 and an empty title.
  if (XGetWindowProperty(x, window_, XInternAtom(x, "_NET_WM_NAME", False), 0, 1024, False,
                         XInternAtom(x, "UTF8_STRING", False), &type, &format, &count, &after,
                         &data) == Success &&
      data != nullptr) {
    title.assign(reinterpret_cast<const char*>(data), count);
  }
  if (data != nullptr) XFree(data);
  XCloseDisplay(x);
  return title;
}

bool XSession::Resize(int width, int height) {
  // Returns once the request is sent; the window may take its new size a little later.
  return RunTool({FindTool("xdotool"), "windowsize", std::to_string(window_), std::to_string(width),
                  std::to_string(height)},
                 display_)
      .succeeded;
}

bool XSession::MoveWindow(int x, int y) {
  ::Display* display = OpenDisplayForQuestions(display_);
  if (display == nullptr) return false;
  XMoveWindow(display, window_, x, y);
  // Waits until the server has handled the move, so a question asked afterwards sees its effect.
  XSync(display, False);
  XCloseDisplay(display);
  return true;
}

bool XSession::CloseWindow() {
  ::Display* x = XOpenDisplay(display_.c_str());
  if (x == nullptr) return false;
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window_;
  event.xclient.message_type = XInternAtom(x, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(x, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  // With an empty event mask the server delivers the event to the client that created the window,
  // which is how WM_PROTOCOLS messages travel. A nonzero result does not say that the program
  // reacts.
  const Status sent = XSendEvent(x, window_, False, NoEventMask, &event);
  XSync(x, False);
  XCloseDisplay(x);
  return sent != 0;
}

std::optional<std::string> XSession::Screenshot() {
  // The name is worked out before the key press: once the new file exists, the first free number
  // would be the one after it.
  const std::string path = NextScreenshotPath(workFolder_);
  if (!Keys({"F12"})) return std::nullopt;
  // The file appears before it is complete: it counts once it reads as a whole picture.
  const auto deadline = Clock::now() + kSessionTimeout;
  while (Clock::now() < deadline) {
    if (ReadPng(path)) return path;
    std::this_thread::sleep_for(kPollInterval);
  }
  return std::nullopt;
}

std::optional<int> XSession::WaitForExit() {
  if (program_ <= 0) return std::nullopt;
  bool ended = false;
  const std::optional<int> code = WaitForChild(program_, kSessionTimeout, ended, &status_);
  // The pid is forgotten once reaped, since the system may give it to another process. After a
  // timeout it stays, so the destructor still kills the program.
  if (ended) program_ = -1;
  return code;
}

std::optional<int> XSession::WaitForStatus() {
  // Also answers after WaitForExit, which stores the status on its way.
  if (program_ <= 0) return status_;
  bool ended = false;
  WaitForChild(program_, kSessionTimeout, ended, &status_);
  if (ended) program_ = -1;
  return status_;
}

// The check keeps -1 away from kill, which would signal every process it may.
bool XSession::Signal(int signal) const { return program_ > 0 && kill(program_, signal) == 0; }

void XSession::KillServer() {
  KillAndReap(server_);
  // Keeps the destructor from signalling the pid again. display_ stays set, so Ready() remains
  // true.
  server_ = -1;
}

std::optional<std::pair<int, int>> XSession::WindowSize() const {
  ::Display* x = OpenDisplayForQuestions(display_);
  if (x == nullptr) return std::nullopt;
  XWindowAttributes attributes;
  std::optional<std::pair<int, int>> size;
  if (XGetWindowAttributes(x, window_, &attributes) != 0) {
    size.emplace(attributes.width, attributes.height);
  }
  XCloseDisplay(x);
  return size;
}

// The window's picture as the X server holds it.
std::optional<RgbImage> XSession::GrabWindow() const {
  // The window may shrink between this question and the grab; XGetImage then fails and the result
  // is empty.
  const std::optional<std::pair<int, int>> size = WindowSize();
  if (!size) return std::nullopt;
  return GrabWindowArea(0, 0, size->first, size->second);
}

std::optional<RgbImage> XSession::GrabWindowArea(int left, int top, int width, int height) const {
  ::Display* x = OpenDisplayForQuestions(display_);
  if (x == nullptr) return std::nullopt;
  std::optional<RgbImage> result;
  // Gives null when the area reaches outside the window or the window lies partly off the screen,
  // which the installed error handler turns into an empty result.
  XImage* image = XGetImage(x, window_, left, top, static_cast<unsigned>(width),
                            static_cast<unsigned>(height), AllPlanes, ZPixmap);
  if (image != nullptr) {
    RgbImage rgb{width, height, {}};
    rgb.rgb.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3);
    for (int y = 0; y < rgb.height; ++y) {
      for (int xx = 0; xx < rgb.width; ++xx) {
        const unsigned long pixel = XGetPixel(image, xx, y);
        // Colours are taken as 0xRRGGBB, as the server's 24-bit screen holds them: 0x336699 gives
        // the bytes 0x33, 0x66, 0x99, stored row by row from the top.
        rgb.rgb.push_back(static_cast<uint8_t>((pixel & image->red_mask) >> 16));
        rgb.rgb.push_back(static_cast<uint8_t>((pixel & image->green_mask) >> 8));
        rgb.rgb.push_back(static_cast<uint8_t>(pixel & image->blue_mask));
      }
    }
    XDestroyImage(image);
    result = std::move(rgb);
  }
  XCloseDisplay(x);
  return result;
}

// Read anew at each call, so the text can grow while the program runs.
std::string XSession::Output() const { return ReadFile(folder_ + "/output.txt"); }
std::string XSession::Errors() const { return ReadFile(folder_ + "/errors.txt"); }

// The child's standard input stays at -1, so it reads /dev/null and meets the end of input at
// once. When no folder can be made, the result is empty, just as after a timeout.
ProgramResult RunWithoutDisplay(const std::vector<std::string>& words, const std::string& display) {
  const std::string folder = MakeTemporaryFolder();
  if (folder.empty()) return {};
  const int out =
      open((folder + "/output.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  const int err =
      open((folder + "/errors.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  ChildSpec child;
  child.argv = ProgramArgv(words);
  // SDL picks its driver itself here, as for a user; no Wayland session may step in.
  EnvironmentChanges changes =
      ProgramEnvironment(display.empty() ? std::nullopt : std::optional<std::string>(display));
  // Both changes undo or extend what ProgramEnvironment set, so they have to follow it. Without
  // XDG_RUNTIME_DIR a Wayland client cannot find a default socket.
  changes["SDL_VIDEODRIVER"] = std::nullopt;
  changes["XDG_RUNTIME_DIR"] = std::nullopt;
  child.environment = ChildEnvironment(changes);
  child.folder = folder;
  child.out = out;
  child.err = err;
  const pid_t pid = Spawn(child);
  close(out);
  close(err);
  ProgramResult result;
  bool ended = false;
  result.exitCode = WaitForChild(pid, kSessionTimeout, ended);
  // The child must be gone before its files are read and the folder is removed, or it could still
  // be writing there.
  if (!ended) KillAndReap(pid);
  result.output = ReadFile(folder + "/output.txt");
  result.errors = ReadFile(folder + "/errors.txt");
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
  return result;
}
