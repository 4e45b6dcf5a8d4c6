// A person's keystrokes on the real program under a virtual X server: xdotool
// clicks into the schedule grid, goes to the start cell of the empty row,
// types XXXX0320 and Enter, saves with Ctrl+S through the file dialog and
// quits with Ctrl+Q. The saved file must hold the new every-year entry.
// Skipped when Xvfb or xdotool is not installed (scripts/setup installs both).

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/processes.h"
#include "tests/support/temp_dir.h"

namespace varnel::test {
namespace {

using namespace std::chrono_literals;

// Starts argv (looked up on PATH) with the extra environment; stdout goes to
// out_fd when it is not -1, else to /dev/null, as does stderr.
pid_t Start(const std::vector<std::string>& argv, const std::vector<std::string>& env_extra, int out_fd = -1,
            int keep_fd = -1) {
  SpawnSetup setup;
  setup.env = env_extra;
  setup.out_fd = out_fd;
  setup.keep_fd = keep_fd;
  setup.search_path = true;
  return SpawnProcess(argv, setup);
}

class XvfbKeystrokes : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!OnPath("Xvfb") || !OnPath("xdotool")) GTEST_SKIP() << "Xvfb or xdotool is not installed";
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    // -displayfd: the server picks a free display and writes its number.
    xvfb_ = Start({"Xvfb", "-displayfd", "3", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"}, {}, -1, fds[1]);
    ::close(fds[1]);
    ASSERT_GT(xvfb_, 0);
    std::string number;
    char c;
    while (::read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    ::close(fds[0]);
    ASSERT_FALSE(number.empty()) << "Xvfb did not start";
    display_ = ":" + number;
  }
  void TearDown() override {
    StopProcess(program_);
    StopProcess(xvfb_);
  }

  // Runs xdotool to its end; its standard output.
  std::string Xdo(const std::vector<std::string>& args) {
    int fds[2];
    if (::pipe(fds) != 0) return {};
    std::vector<std::string> argv{"xdotool"};
    argv.insert(argv.end(), args.begin(), args.end());
    pid_t pid = Start(argv, {"DISPLAY=" + display_}, fds[1]);
    ::close(fds[1]);
    std::string out;
    char buf[256];
    ssize_t n;
    while ((n = ::read(fds[0], buf, sizeof buf)) > 0) out.append(buf, static_cast<size_t>(n));
    ::close(fds[0]);
    if (pid > 0) ::waitpid(pid, nullptr, 0);
    while (!out.empty() && (out.back() == '\n' || out.back() == ' ')) out.pop_back();
    return out;
  }

  // Waits for the window with the keyboard focus to change from `from`.
  std::string WaitFocusOtherThan(const std::string& from) {
    for (int i = 0; i < 100; ++i) {
      const std::string now = Xdo({"getwindowfocus"});
      if (!now.empty() && now != from) return now;
      std::this_thread::sleep_for(100ms);
    }
    return {};
  }

  std::string display_;
  pid_t xvfb_ = -1;
  pid_t program_ = -1;
};

TEST_F(XvfbKeystrokes, TypedEntryIsSavedThroughTheFileDialog) {
  TempDir dir;
  const std::string config = dir.File("config");
  const std::string runtime = dir.File("runtime");
  std::filesystem::create_directories(config);
  std::filesystem::create_directories(runtime);
  ::chmod(runtime.c_str(), 0700);
  program_ = Start({std::string(VARNEL_BINARY_DIR) + "/app/varnel-utility"},
                   {"DISPLAY=" + display_, "QT_QPA_PLATFORM=xcb", "VARNEL_CONFIG_DIR=" + config,
                    "XDG_RUNTIME_DIR=" + runtime, "HOME=" + dir.path(), "LC_ALL=C.UTF-8"});
  ASSERT_GT(program_, 0);

  std::string window;
  for (int i = 0; i < 150 && window.empty(); ++i) {
    window = Xdo({"search", "--onlyvisible", "--name", "Varnel Utility"});
    if (window.find('\n') != std::string::npos) window = window.substr(0, window.find('\n'));
    if (window.empty()) std::this_thread::sleep_for(100ms);
  }
  ASSERT_FALSE(window.empty()) << "the main window did not appear";
  std::this_thread::sleep_for(1s);  // the deferred start

  // A click into the grid gives it the focus; Ctrl+Home and Right reach the
  // start cell of row 1, which is the empty row of an empty schedule.
  Xdo({"windowfocus", "--sync", window});
  const std::string geometry = Xdo({"getwindowgeometry", "--shell", window});
  int width = 800, height = 600;
  std::sscanf(geometry.substr(geometry.find("WIDTH=")).c_str(), "WIDTH=%d", &width);
  std::sscanf(geometry.substr(geometry.find("HEIGHT=")).c_str(), "HEIGHT=%d", &height);
  Xdo({"mousemove", "--window", window, std::to_string(width / 2), std::to_string(height * 2 / 3), "click", "1"});
  Xdo({"key", "ctrl+Home", "Right"});
  Xdo({"type", "--delay", "50", "XXXX0320"});
  Xdo({"key", "Return"});
  std::this_thread::sleep_for(500ms);

  const std::string saved = dir.File("saved.dat");
  Xdo({"key", "ctrl+s"});
  ASSERT_FALSE(WaitFocusOtherThan(window).empty()) << "no file dialog";
  std::this_thread::sleep_for(500ms);
  Xdo({"type", "--delay", "20", saved});
  Xdo({"key", "Return"});
  for (int i = 0; i < 100 && !std::filesystem::exists(saved); ++i) std::this_thread::sleep_for(100ms);
  ASSERT_TRUE(std::filesystem::exists(saved)) << "nothing was saved";
  EXPECT_NE(ReadFile(saved).find("Data1=XXXX/03/20,XXXX/12/31,"), std::string::npos) << ReadFile(saved);

  // Saved: Ctrl+Q ends the program without a question.
  Xdo({"windowfocus", "--sync", window});
  Xdo({"key", "ctrl+q"});
  bool ended = false;
  for (int i = 0; i < 100 && !ended; ++i) {
    ended = ::waitpid(program_, nullptr, WNOHANG) == program_;
    if (!ended) std::this_thread::sleep_for(100ms);
  }
  EXPECT_TRUE(ended) << "Ctrl+Q did not end the program";
  if (ended) program_ = -1;
}

}  // namespace
}  // namespace varnel::test
