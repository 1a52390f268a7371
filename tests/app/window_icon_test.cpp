// The window's icon: every size of the icon theme, each a picture of its own
// size with the icon's blue face (not an empty or enlarged one).
#include "app/window_icon.h"

#include <gtest/gtest.h>

namespace klangvirke {
namespace {

TEST(WindowIcon, HoldsEverySizeAsAPictureOfThatSize) {
  const std::vector<QImage> images = LoadWindowIconImages();
  ASSERT_EQ(images.size(), kWindowIconSizes.size());
  for (std::size_t i = 0; i < images.size(); ++i) {
    const int size = kWindowIconSizes[i];
    SCOPED_TRACE(size);
    ASSERT_FALSE(images[i].isNull());
    EXPECT_EQ(images[i].size(), QSize(size, size));
    // The middle of the face is the icon's blue, the corners transparent.
    EXPECT_EQ(qAlpha(images[i].pixel(0, 0)), 0);
    const QColor face = images[i].pixelColor(size / 2, size / 8 + 1);
    EXPECT_GT(face.blue(), 150);
    EXPECT_LT(face.red(), 60);
  }
  const QIcon icon = WindowIconOf(images);
  QList<QSize> expected;
  for (const int size : kWindowIconSizes) {
    expected.append(QSize(size, size));
  }
  EXPECT_EQ(icon.availableSizes(), expected);
}

}  // namespace
}  // namespace klangvirke
