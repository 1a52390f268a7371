// The scroll bars' geometry: arrow buttons, trough and thumb on bars of every
// shape the window could give, the parts a click lands on, and a click in
// the trough paging towards it.
#include "platform/qt/qt_scroll_bar_style.h"

#include <gtest/gtest.h>

#include <QScrollBar>
#include <QStyleOptionSlider>
#include <ostream>

#include "tests/platform/qt_test_support.h"
#include "tests/support/param_names.h"

namespace klangvirke::platform {
namespace {

// Checks where QtScrollBarStyle places a scroll bar's parts, first from a bare style option and
// then on a live widget. Bar builds the option, and a table of BarCase rows feeds it to
// BarGeometry, which compares six rectangles. BarHits asks the style the reverse question, which
// part lies under a point, and then clicks a real QScrollBar to see its value move. The tests all
// use the one style object that Shared() returns.
QStyleOptionSlider Bar(Qt::Orientation orientation, int length, int thickness, int value) {
  QStyleOptionSlider bar;
  // Length runs along the bar and thickness across it, so a vertical bar swaps width and height.
  bar.rect = orientation == Qt::Horizontal ? QRect(0, 0, length, thickness)
                                           : QRect(0, 0, thickness, length);
  bar.orientation = orientation;
  if (orientation == Qt::Horizontal) {
    // QScrollBar sets this flag beside the orientation too, and style code may read either one.
    bar.state |= QStyle::State_Horizontal;
  }
  // With this range a value is also the percentage of the thumb's travel.
  bar.minimum = 0;
  bar.maximum = 100;
  // Position and value differ only while a thumb is dragged without tracking; here the bar is at
  // rest.
  bar.sliderPosition = value;
  bar.sliderValue = value;
  bar.subControls = QStyle::SC_All;
  return bar;
}

// One bar and the parts expected on it, as x, y, width and height. In each row the two arrows and
// the groove fill the bar's length, and the two pages and the thumb fill the groove, with no gap
// or overlap. A page with nothing to cover is still given, with zero length, at the edge where it
// would begin.
struct BarCase {
  const char* what;
  Qt::Orientation orientation;
  int length;
  int thickness;
  int value;  // of 0..100
  QRect subLine, addLine, groove, thumb, subPage, addPage;
};

// GoogleTest finds this by argument lookup, so it must stay in BarCase's namespace; without it a
// failing row would be printed as raw bytes.
void PrintTo(const BarCase& c, std::ostream* os) {
  *os << c.what;
}

class BarGeometry : public ::testing::TestWithParam<BarCase> {};

// Half-way on the ordinary bar, the trough is 100 - 2 * 16 = 68 long and the thumb 16, which
// leaves 52 to travel; half of that is 26, so the thumb starts at 16 + 26 = 42. On the short bar a
// quarter of 20 gives arrows of 5 and a trough of 10; a third of that is below 6, so the thumb is
// 6 long and at the maximum starts at 5 + 4 = 9.
TEST_P(BarGeometry, PlacesTheArrowsTroughThumbAndPages) {
  const BarCase& c = GetParam();
  const QStyleOptionSlider bar = Bar(c.orientation, c.length, c.thickness, c.value);
  const QtScrollBarStyle& style = QtScrollBarStyle::Shared();
  // No widget is passed, so the rectangles must follow from the option alone.
  const auto rect = [&](QStyle::SubControl part) {
    return style.subControlRect(QStyle::CC_ScrollBar, &bar, part, nullptr);
  };
  EXPECT_EQ(rect(QStyle::SC_ScrollBarSubLine), c.subLine);
  EXPECT_EQ(rect(QStyle::SC_ScrollBarAddLine), c.addLine);
  EXPECT_EQ(rect(QStyle::SC_ScrollBarGroove), c.groove);
  EXPECT_EQ(rect(QStyle::SC_ScrollBarSlider), c.thumb);
  EXPECT_EQ(rect(QStyle::SC_ScrollBarSubPage), c.subPage);
  EXPECT_EQ(rect(QStyle::SC_ScrollBarAddPage), c.addPage);
}

// Arrow buttons as long as the bar is thick, at most a quarter of it; a
// thumb as long as the bar is thick, at most a third of the trough and at
// least 6 pixels (or the whole trough, if shorter).
INSTANTIATE_TEST_SUITE_P(Bars, BarGeometry,
                         ::testing::Values(BarCase{"ordinary at the minimum",
                                                   Qt::Horizontal,
                                                   100,
                                                   16,
                                                   0,
                                                   {0, 0, 16, 16},
                                                   {84, 0, 16, 16},
                                                   {16, 0, 68, 16},
                                                   {16, 0, 16, 16},
                                                   {16, 0, 0, 16},
                                                   {32, 0, 52, 16}},
                                           BarCase{"ordinary half-way",
                                                   Qt::Horizontal,
                                                   100,
                                                   16,
                                                   50,
                                                   {0, 0, 16, 16},
                                                   {84, 0, 16, 16},
                                                   {16, 0, 68, 16},
                                                   {42, 0, 16, 16},
                                                   {16, 0, 26, 16},
                                                   {58, 0, 26, 16}},
                                           BarCase{"ordinary at the maximum",
                                                   Qt::Horizontal,
                                                   100,
                                                   16,
                                                   100,
                                                   {0, 0, 16, 16},
                                                   {84, 0, 16, 16},
                                                   {16, 0, 68, 16},
                                                   {68, 0, 16, 16},
                                                   {16, 0, 52, 16},
                                                   {84, 0, 0, 16}},
                                           BarCase{"vertical half-way",
                                                   Qt::Vertical,
                                                   100,
                                                   16,
                                                   50,
                                                   {0, 0, 16, 16},
                                                   {0, 84, 16, 16},
                                                   {0, 16, 16, 68},
                                                   {0, 42, 16, 16},
                                                   {0, 16, 16, 26},
                                                   {0, 58, 16, 26}},
                                           BarCase{"thin: the thumb keeps 6 pixels",
                                                   Qt::Horizontal,
                                                   100,
                                                   4,
                                                   0,
                                                   {0, 0, 4, 4},
                                                   {96, 0, 4, 4},
                                                   {4, 0, 92, 4},
                                                   {4, 0, 6, 4},
                                                   {4, 0, 0, 4},
                                                   {10, 0, 86, 4}},
                                           BarCase{"short: quarter-length arrows",
                                                   Qt::Horizontal,
                                                   20,
                                                   16,
                                                   100,
                                                   {0, 0, 5, 16},
                                                   {15, 0, 5, 16},
                                                   {5, 0, 10, 16},
                                                   {9, 0, 6, 16},
                                                   {5, 0, 4, 16},
                                                   {15, 0, 0, 16}},
                                           BarCase{"tiny: no arrows, the thumb is the trough",
                                                   Qt::Horizontal,
                                                   2,
                                                   16,
                                                   0,
                                                   {0, 0, 0, 16},
                                                   {2, 0, 0, 16},
                                                   {0, 0, 2, 16},
                                                   {0, 0, 2, 16},
                                                   {0, 0, 0, 16},
                                                   {2, 0, 0, 16}}),
                         [](const ::testing::TestParamInfo<BarCase>& row) {
                           // GoogleTest allows no spaces or colons in a test name, and the rows'
                           // descriptions hold both.
                           return CaseName(row.param.what, row.index);
                         });

TEST(BarHits, AClickLandsOnThePartUnderIt) {
  const QStyleOptionSlider bar = Bar(Qt::Horizontal, 100, 16, 50);  // thumb at 42..57
  // The points come in pairs, the first and last pixel along the bar of each part, so a border off
  // by one fails on one side of it. The last point is also the bar's bottom right corner.
  const struct {
    QPoint at;
    QStyle::SubControl part;
  } hits[] = {
      {{0, 8}, QStyle::SC_ScrollBarSubLine},  {{15, 8}, QStyle::SC_ScrollBarSubLine},
      {{16, 8}, QStyle::SC_ScrollBarSubPage}, {{41, 8}, QStyle::SC_ScrollBarSubPage},
      {{42, 8}, QStyle::SC_ScrollBarSlider},  {{57, 8}, QStyle::SC_ScrollBarSlider},
      {{58, 8}, QStyle::SC_ScrollBarAddPage}, {{83, 8}, QStyle::SC_ScrollBarAddPage},
      {{84, 8}, QStyle::SC_ScrollBarAddLine}, {{99, 15}, QStyle::SC_ScrollBarAddLine},
  };
  for (const auto& hit : hits) {
    EXPECT_EQ(QtScrollBarStyle::Shared().hitTestComplexControl(QStyle::CC_ScrollBar, &bar, hit.at,
                                                               nullptr),
              hit.part)
        << hit.at.x() << ", " << hit.at.y();
  }
}

TEST(BarHits, AClickInTheTroughPagesTowardsIt) {
  QScrollBar bar(Qt::Horizontal);
  // A widget does not take ownership of its style, so the shared object must outlive the bar.
  bar.setStyle(&QtScrollBarStyle::Shared());
  bar.setRange(0, 100);
  // Differs from the single step, which stays at Qt's default of 1, so the value tells a page from
  // an arrow step.
  bar.setPageStep(10);
  bar.resize(100, 16);
  bar.show();
  // The size matches the ordinary bar above: the trough ends at 83, and at value 0 the thumb
  // covers 16 to 31, so 80 lies in the page after it.
  testing::SendClick(bar, {80, 8}, {80, 8});  // after the thumb
  EXPECT_EQ(bar.value(), 10);
  testing::SendClick(bar, {80, 8}, {80, 8});
  EXPECT_EQ(bar.value(), 20);
  // At value 20 the thumb has moved about 10 pixels and starts near 26, which leaves 18 in the
  // page before it. At value 0 the same point would hit the thumb, so this click depends on the
  // two before it.
  testing::SendClick(bar, {18, 8}, {18, 8});  // before it
  EXPECT_EQ(bar.value(), 10);
  testing::SendClick(bar, {2, 8}, {2, 8});  // the left arrow: one small step
  EXPECT_EQ(bar.value(), 9);
}

}  // namespace
}  // namespace klangvirke::platform
