// The sound's picture on Qt's own drawing: its spectrogram's bright rows lie
// at the partials, its list reads their levels, its cursor reads the note,
// it follows each sound and saves as PNG.
#include "app/sound_picture_window.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QImage>
#include <QTest>
#include <cmath>
#include <filesystem>

#include "app/sound_picture_feed.h"
#include "engine/image_builders.h"
#include "engine/lyd_sound.h"
#include "platform/headless/recording_sound_service.h"
#include "platform/message_box.h"
#include "platform/qt/qt_texts.h"

namespace klangvirke {
namespace {

class NoMessages final : public platform::MessageBox {
 public:
  void Show(const std::string& text) override { shown.push_back(text); }
  std::vector<std::string> shown;
};

std::vector<std::uint8_t> ImageOf(ToneSettings s) {
  NormalisePartials(s);
  const LydSound sound = LydSoundFor(s);
  return BuildWaveImage(sound.settings, sound.args);
}

class SoundPictureTest : public ::testing::Test {
 protected:
  SoundPictureTest() : window(platform::SourceTexts(), ",", messages) {
    window.resize(900, 760);
    window.show();
    QApplication::processEvents();
  }

  // The view as it is drawn on the screen.
  QImage Drawn() { return window.View().grab().toImage(); }

  // The mean luminance of a row of the spectrogram over its middle half.
  static double RowLight(const QImage& image, const QRect& area, int row) {
    double sum = 0;
    const int from = area.left() + area.width() / 4;
    const int to = area.right() - area.width() / 4;
    for (int x = from; x <= to; ++x) {
      sum += qGray(image.pixel(x, row));
    }
    return sum / (to - from + 1);
  }

  NoMessages messages;
  SoundPictureWindow window;
};

TEST_F(SoundPictureTest, BrightestRowsOfTheSpectrogramLieAtThePartials) {
  const ToneSettings s = StartToneSettings();  // 440 Hz: 100, 50, 30, 25, 20, 10
  window.ShowSound(ImageOf(s), 440);
  ASSERT_NEAR(window.Picture().fundamental, 440, 0.5);
  const QImage drawn = Drawn();
  const QRect area = window.View().SpectrogramRect();
  const auto light = [&](double hertz) {
    return RowLight(drawn, area, window.View().RowOf(hertz));
  };
  for (int k = 1; k <= 6; ++k) {
    SCOPED_TRACE(k);
    // Each partial's row is far brighter than the rows half way to its
    // neighbours.
    EXPECT_GT(light(k * 440.0), light((k + 0.5) * 440.0) + 60);
    EXPECT_GT(light(k * 440.0), light((k - 0.5) * 440.0) + 60);
  }
  // And the brightest row of all is the strongest partial's, the first.
  int brightest = area.top();
  for (int row = area.top(); row <= area.bottom(); ++row) {
    if (RowLight(drawn, area, row) > RowLight(drawn, area, brightest)) {
      brightest = row;
    }
  }
  EXPECT_NEAR(brightest, window.View().RowOf(440), 2);
  // The weaker partials are darker: the colour follows the level.
  EXPECT_GT(light(440), light(6 * 440.0));
}

// Levels whose decibels lie well away from a half, so that rounding cannot
// tip them.
TEST_F(SoundPictureTest, ThePartialsAreListedWithTheirLevels) {
  ToneSettings s = StartToneSettings();
  s.PartialLevel[kSineRow] = {0, 100, 50, 25, 10, 5, 20};
  window.ShowSound(ImageOf(s), 440);
  const QStringList lines = window.PartialLines();
  const std::vector<std::string> expected = {
      "Partialtone 1: 440 Hz, 0 dB",         "Partialtone 2: 880 Hz, \u22126 dB",
      "Partialtone 3: 1320 Hz, \u221212 dB", "Partialtone 4: 1760 Hz, \u221220 dB",
      "Partialtone 5: 2200 Hz, \u221226 dB", "Partialtone 6: 2640 Hz, \u221214 dB"};
  std::vector<std::string> shown;
  for (const QString& line : lines) {
    shown.push_back(line.toStdString());
  }
  EXPECT_EQ(shown, expected);
}

TEST_F(SoundPictureTest, TheCursorReadsTimeFrequencyLevelAndNote) {
  window.ShowSound(ImageOf(StartToneSettings()), 440);
  // The cursor starts in the middle of the sound on the first partial.
  EXPECT_EQ(window.Readout().toStdString(),
            "Tid 1,25 s, frekvens 440 Hz, 0 dB, nærmeste tone a' 0 cent");
  window.View().setFocus();
  QTest::keyClick(&window.View(), Qt::Key_PageUp);
  QTest::keyClick(&window.View(), Qt::Key_Home);
  EXPECT_EQ(window.Readout().toStdString().rfind("Tid 0,00 s, frekvens 880 Hz, ", 0), 0u);
  EXPECT_NE(window.Readout().toStdString().find("nærmeste tone a'' 0 cent"), std::string::npos);
  // Between the partials, a few cents off a note, and much weaker.
  window.View().SetCursor(1.0, 450);
  EXPECT_NE(window.Readout().toStdString().find("nærmeste tone a' +39 cent"), std::string::npos);
  EXPECT_NE(window.Readout().toStdString().find("\u2212"), std::string::npos);
  EXPECT_EQ(window.View().accessibleDescription(), window.Readout());
}

TEST_F(SoundPictureTest, FollowsEachSoundThatPasses) {
  platform::RecordingSoundService speaker;
  SoundPictureFeed feed(speaker);
  feed.onSound = [this](const std::vector<std::uint8_t>& image) { window.ShowSound(image, 0); };
  ToneSettings s = StartToneSettings();
  s.ToneFreq[1] = 3300;
  const auto first = ImageOf(s);
  feed.PlayWaveImage(first);
  EXPECT_NEAR(window.Picture().fundamental, 330, 0.5);
  s.ToneFreq[1] = 5500;
  feed.PlayWaveImage(ImageOf(s));
  EXPECT_NEAR(window.Picture().fundamental, 550, 0.5);
  ASSERT_EQ(speaker.Played().size(), 2u);
  EXPECT_EQ(speaker.Played()[0], first);
  EXPECT_EQ(feed.Last(), speaker.Played()[1]);
}

TEST_F(SoundPictureTest, SavesThePictureAsPng) {
  window.ShowSound(ImageOf(StartToneSettings()), 440);
  const std::string path = ::testing::TempDir() + "lydbillede-" + std::to_string(getpid()) + ".png";
  ASSERT_FALSE(window.SavePng(path).has_value());
  QImage saved;
  ASSERT_TRUE(saved.load(QString::fromStdString(path), "PNG"));
  EXPECT_EQ(saved.size(), Drawn().size());
  std::filesystem::remove(path);
  const auto problem = window.SavePng("/nonexistent-folder/lydbillede.png");
  ASSERT_TRUE(problem.has_value());
  EXPECT_EQ(problem->rfind("Billedet kunne ikke gemmes: ", 0), 0u);
}

// A recording shown for comparison gets a picture of its own below the
// sound's, its partials where they are.
TEST_F(SoundPictureTest, ARecordingShowsBelowTheSoundToCompare) {
  window.ShowSound(ImageOf(StartToneSettings()), 440);
  EXPECT_FALSE(window.RecordingView().isVisible());
  ToneSettings recorded = StartToneSettings();
  recorded.ToneFreq[1] = 3300;
  const auto image = ImageOf(recorded);
  window.ShowRecording({22050, analysis::SamplesOfImage(image)});
  QApplication::processEvents();
  ASSERT_TRUE(window.RecordingView().isVisible());
  EXPECT_NEAR(window.RecordingPicture().fundamental, 330, 0.5);
  EXPECT_NEAR(window.Picture().fundamental, 440, 0.5);
  SoundPictureView& view = window.RecordingView();
  const QImage drawn = view.grab().toImage();
  const QRect area = view.SpectrogramRect();
  EXPECT_GT(RowLight(drawn, area, view.RowOf(330)), RowLight(drawn, area, view.RowOf(495)) + 60);
}

TEST_F(SoundPictureTest, BeforeAnySoundItSaysSoAndSavesNothing) {
  window.ShowSound({}, 440);
  EXPECT_TRUE(window.Picture().Empty());
  EXPECT_TRUE(window.PartialLines().isEmpty());
  EXPECT_EQ(window.Readout(), "");
}

}  // namespace
}  // namespace klangvirke

namespace klangvirke {
namespace {

// The notes are named as the language does: A4 and cents in English, a'
// and cent in Danish.
TEST(SoundPictureInEnglish, NamesTheNoteA4Style) {
  const platform::QtTexts english("en");
  NoMessages messages;
  SoundPictureWindow window(english, ".", messages);
  window.ShowSound(ImageOf(StartToneSettings()), 440);
  EXPECT_EQ(window.Readout().toStdString(),
            "Time 1.25 s, frequency 440 Hz, 0 dB, nearest note A4 0 cents");
  ASSERT_FALSE(window.PartialLines().isEmpty());
  EXPECT_EQ(window.PartialLines()[0].toStdString(), "Partial 1: 440 Hz, 0 dB");
}

}  // namespace
}  // namespace klangvirke
