// The window host that makes the widgets of the controls that show first and
// the others once the window has been painted: a hidden control that comes
// out early gets its widget then, and in the end every widget stands,
// stacks and reads as with a host that made all at once.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <string>

#include "platform/qt/qt_surface.h"
#include "platform/qt/qt_window_host.h"
#include "tests/platform/qt_small_window.h"
#include "tests/platform/qt_test_support.h"

namespace klangvirke::platform {
namespace {

using Creation = QtWindowHost::WidgetCreation;

// The names of a widget's child widgets from the bottom of its stack up.
std::string StackOf(const QWidget& parent) {
  QStringList names;
  for (const QObject* child : parent.children()) {
    if (child->isWidgetType() && !child->objectName().isEmpty()) {
      names << child->objectName();
    }
  }
  return names.join(' ').toStdString();
}

// A small window whose check box, in the middle of the client area's
// controls, is hidden when the host is made.
struct Hosted {
  explicit Hosted(Creation creation) : host(w.form, surface, creation) {}
  testing::SmallWindow w;
  bool muteHidden = [this] {
    w.mute.SetVisible(false);
    return true;
  }();
  QtSurface surface{w.form.ClientWidth(), w.form.ClientHeight()};
  QtWindowHost host;
};

TEST(QtShownFirstTest, OnlyShownControlsHaveWidgetsBeforeTheWindowShows) {
  Hosted later(Creation::ShownFirst);
  EXPECT_NE(later.host.WidgetOf(later.w.volume), nullptr);
  EXPECT_NE(later.host.WidgetOf(later.w.volumeLabel), nullptr);
  EXPECT_EQ(later.host.WidgetOf(later.w.hidden), nullptr);
  EXPECT_EQ(later.host.WidgetOf(later.w.hiddenButton), nullptr);
  EXPECT_EQ(later.host.WidgetOf(later.w.erase), nullptr);
  // A change to a control without its widget yet is kept by the model and
  // shown once the widget is made.
  later.w.hiddenButton.SetCaption("Frem");
  later.w.hidden.SetVisible(true);
  auto* button = qobject_cast<QPushButton*>(later.host.WidgetOf(later.w.hiddenButton));
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->text(), "Frem");
  EXPECT_EQ(button->geometry(), QRect(8, 16, 80, 17));
  EXPECT_EQ(button->parentWidget(), later.host.WidgetOf(later.w.hidden));
  auto* label = qobject_cast<QLabel*>(later.host.WidgetOf(later.w.hiddenLabel));
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->size(), label->sizeHint());
  EXPECT_EQ(later.host.WidgetOf(later.w.erase), nullptr);
}

TEST(QtShownFirstTest, AfterTheFirstPaintEveryWidgetIsAsIfMadeAtOnce) {
  Hosted atOnce(Creation::AllAtOnce);
  Hosted later(Creation::ShownFirst);
  // One hidden control comes out before the window shows, the others after.
  later.w.hidden.SetVisible(true);
  atOnce.w.hidden.SetVisible(true);
  EXPECT_EQ(later.host.WidgetOf(later.w.mute), nullptr);
  later.host.Show();
  ASSERT_TRUE(testing::ProcessEventsUntil(
      [&] { return later.host.WidgetOf(later.w.erase) != nullptr; }, 5000));
  const auto& all = later.w.form.AllControls();
  const auto& reference = atOnce.w.form.AllControls();
  ASSERT_EQ(all.size(), reference.size());
  for (std::size_t i = 0; i < all.size(); ++i) {
    const QWidget* made = later.host.WidgetOf(*all[i]);
    const QWidget* expected = atOnce.host.WidgetOf(*reference[i]);
    ASSERT_EQ(made == nullptr, expected == nullptr) << all[i]->Name();
    if (made == nullptr) {
      continue;
    }
    EXPECT_STREQ(made->metaObject()->className(), expected->metaObject()->className());
    EXPECT_EQ(made->geometry(), expected->geometry()) << all[i]->Name();
    EXPECT_EQ(made->isVisibleTo(made->window()), expected->isVisibleTo(expected->window()))
        << all[i]->Name();
    EXPECT_EQ(StackOf(*made), StackOf(*expected)) << all[i]->Name();
  }
  EXPECT_EQ(StackOf(later.host.ClientArea()), StackOf(atOnce.host.ClientArea()));
}

}  // namespace
}  // namespace klangvirke::platform
