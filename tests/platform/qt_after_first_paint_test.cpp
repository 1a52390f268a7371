// Work put off until after the first paint runs once, after the whole first
// frame, and never before the widget has painted.
#include <gtest/gtest.h>

#include <QWidget>
#include <algorithm>
#include <string>
#include <vector>

#include "platform/qt/qt_after_first_paint.h"
#include "tests/platform/qt_test_support.h"

namespace klangvirke::platform {
namespace {

// Notes each paint of itself and of its child, in order, in log.
class LoggingWidget final : public QWidget {
 public:
  LoggingWidget(std::vector<const char*>& log, const char* name, QWidget* parent = nullptr)
      : QWidget(parent), log_(log), name_(name) {}

 protected:
  void paintEvent(QPaintEvent*) override { log_.push_back(name_); }

 private:
  std::vector<const char*>& log_;
  const char* name_;
};

TEST(RunAfterFirstPaint, RunsOnceAfterTheWholeFirstFrame) {
  std::vector<const char*> log;
  LoggingWidget window(log, "window");
  LoggingWidget child(log, "child", &window);
  window.resize(200, 100);
  child.setGeometry(10, 10, 50, 50);
  RunAfterFirstPaint(window, [&log] { log.push_back("work"); });
  testing::ProcessEventsFor(20);
  EXPECT_TRUE(log.empty()) << "nothing runs before the window shows";

  window.show();
  ASSERT_TRUE(testing::ProcessEventsUntil(
      [&] { return !log.empty() && log.back() == std::string("work"); }, 1000));
  ASSERT_GE(log.size(), 3u);
  EXPECT_EQ(log[0], std::string("window"));
  EXPECT_EQ(log[1], std::string("child"));
  EXPECT_EQ(std::count(log.begin(), log.end(), std::string("work")), 1);

  window.update();
  testing::ProcessEventsFor(20);
  child.update();
  testing::ProcessEventsFor(20);
  EXPECT_EQ(std::count(log.begin(), log.end(), std::string("work")), 1) << "it runs once";
}

}  // namespace
}  // namespace klangvirke::platform
