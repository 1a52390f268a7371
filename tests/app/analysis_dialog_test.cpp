// "Analysér en lyd…": a recording of known make, from a file or through the
// microphone (SDL's disk capture driver fed the sound), gives its settings,
// which "Brug som tone" puts into the window; what is not one tone is told.
#include "app/analysis_dialog.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

#include "analysis/sound_file_writer.h"
#include "engine/image_builders.h"
#include "engine/lyd_sound.h"
#include "support/headless_form.h"

namespace klangvirke {
namespace {

namespace fs = std::filesystem;

// The tone that both the file test and the microphone test expect to get back. Frequency and
// vibrato depth are held in tenths of a hertz: 5233 is reported as 523.3 Hz and 20 as 2.0 Hz.
ToneSettings Flute() {
  ToneSettings s = StartToneSettings();
  s.PartialLevel[kSineRow] = {0, 100, 100, 11, 18, 14, 3};
  s.ToneFreq[1] = 5233;
  s.VolCurveNo = 4;
  s.VibDepth = 20;
  s.VibRate = 6;
  s.VibCurveNo = 2;
  // Runs once the levels are set; ExpectFlute calls Flute() again, so the levels it expects are
  // the normalised ones.
  NormalisePartials(s);
  return s;
}

class AnalysisDialogTest : public ::testing::Test {
 protected:
  // Members are built in the order of their declaration, so window exists before dialog is handed
  // its form, and dir has its name before the body creates it.
  AnalysisDialogTest() : dialog(window.form, window.messages) { fs::create_directories(dir); }
  ~AnalysisDialogTest() override { fs::remove_all(dir); }

  std::string Write(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    const std::string path = (dir / name).string();
    // The stream is a temporary that closes at the end of this statement, so the bytes are written
    // out before the dialog opens the path.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    return path;
  }

  // Frequency, curve numbers and vibrato rate must match exactly; the depth may be off by 1, which
  // is 0.1 Hz, and a sine level by 2. Entry 0 of the levels is not compared.
  static void ExpectFlute(const ToneSettings& found) {
    const ToneSettings made = Flute();
    EXPECT_EQ(found.ToneFreq[1], made.ToneFreq[1]);
    EXPECT_EQ(found.VolCurveNo, made.VolCurveNo);
    EXPECT_EQ(found.VibRate, made.VibRate);
    EXPECT_NEAR(found.VibDepth, made.VibDepth, 1);
    EXPECT_EQ(found.VibCurveNo, made.VibCurveNo);
    for (int k = 1; k <= kPartialCount; ++k) {
      EXPECT_NEAR(found.PartialLevel[kSineRow][k], made.PartialLevel[kSineRow][k], 2) << k;
    }
  }

  fs::path dir = fs::temp_directory_path() / ("klangvirke-analysis-" + std::to_string(getpid()));
  testing::HeadlessForm window;
  AnalysisDialog dialog;
};

TEST_F(AnalysisDialogTest, AFileOfOneToneGivesItsSettingsAndBrugSomToneSetsThem) {
  const ToneSettings made = Flute();
  const LydSound sound = LydSoundFor(made);
  dialog.AnalyseFile(
      QString::fromStdString(Write("floejte.wav", BuildWaveImage(sound.settings, sound.args))));
  ASSERT_TRUE(dialog.Found().has_value()) << dialog.Result().toStdString();
  ExpectFlute(*dialog.Found());
  EXPECT_EQ(dialog.Result().toStdString(),
            "Fundet: en tone på 523.3 Hz, 2500 ms lang, med volumenkurve nr 4 og vibrato med "
            "dybden 2.0 Hz, 6 gange i sekundet og dæmpning nr 2.");
  // Stays 0 unless onUse runs, so the count checked below also shows that the recording was handed
  // on.
  std::size_t handedOn = 0;
  dialog.onUse = [&](const analysis::Recording& recording) {
    handedOn = recording.samples.size();
    // The window holds the settings by then.
    EXPECT_EQ(window.form.Settings.ToneFreq[1], 5233);
  };
  ASSERT_TRUE(dialog.UseAsTone());
  // 2500 ms at 22050 samples a second is 2500 * 22050 / 1000 = 55125 samples.
  EXPECT_EQ(handedOn, sound.args.LengthMs * 22050u / 1000);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  const ToneSettings& now = window.form.Settings;
  ExpectFlute(now);
  EXPECT_EQ(now.ToneCount, 1);
  // Exact where ExpectFlute allows a margin: the window must hold the very values that were found.
  EXPECT_EQ(now.PartialLevel[kSineRow], dialog.Found()->PartialLevel[kSineRow]);
  EXPECT_EQ(now.PartialCoef, dialog.Found()->PartialCoef);
  EXPECT_TRUE(window.messages.Shown().empty());
}

TEST_F(AnalysisDialogTest, WhatIsNotOneToneIsToldAndCannotBeUsed) {
  std::vector<double> noise(22050);
  unsigned state = 1;
  for (double& n : noise) {
    // A fixed start and unsigned wrap-around give the same noise on every run. Bits 16 to 30
    // become a sample from -50 to 50: the first state, 1103527590, gives 16838 and so about 1.39.
    state = state * 1103515245u + 12345u;
    n = (static_cast<double>(state >> 16 & 0x7fff) / 0x7fff - 0.5) * 100;
  }
  const auto flac = analysis::EncodeSoundFile(noise, 22050, analysis::SoundFormat::Flac, 16);
  const ToneSettings before = window.form.Settings;
  dialog.AnalyseFile(
      QString::fromStdString(Write("stoej.flac", std::get<std::vector<std::uint8_t>>(flac))));
  EXPECT_FALSE(dialog.Found().has_value());
  EXPECT_EQ(dialog.Result().toStdString(), analysis::RefusalMessage(analysis::Refusal::Noise));
  EXPECT_FALSE(dialog.UseAsTone());
  dialog.AnalyseFile(QString::fromStdString((dir / "mangler.wav").string()));
  // rfind from position 0 matches only at the start, which leaves the reason after the prefix
  // open.
  EXPECT_EQ(dialog.Result().toStdString().rfind("Optagelsen kunne ikke læses: ", 0), 0u);
  EXPECT_FALSE(dialog.Found().has_value());
  EXPECT_EQ(window.form.Settings, before);
}

// The microphone is SDL's capture device; the disk driver reads what it
// "hears" from a file of 32-bit floats at 44100 samples a second.
TEST_F(AnalysisDialogTest, ARecordingFromTheMicrophoneIsAnalysed) {
  ToneSettings made = Flute();
  made.SampleRate = 44100;
  const LydSound sound = LydSoundFor(made);
  const std::vector<double> values = ComputeMixValues(sound.settings, sound.args);
  std::vector<float> heard;
  for (const double v : values) {
    // Float samples have their full scale at 1, so a mix value of 64 becomes 0.5.
    heard.push_back(static_cast<float>(v / 128));
  }
  const std::string in = (dir / "mikrofon.raw").string();
  std::ofstream(in, std::ios::binary)
      .write(reinterpret_cast<const char*>(heard.data()),
             static_cast<std::streamsize>(heard.size() * sizeof(float)));
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILEIN", in.c_str(), 1);
  setenv("SDL_DISKAUDIOFILE", (dir / "ud.raw").string().c_str(), 1);
  // At the pace of a real device, so that the meter and the countdown show.
  unsetenv("SDL_DISKAUDIODELAY");
  int loudest = 0;
  std::set<std::string> countdowns;
  QTimer look;
  // The timer can tick only while Record lets events run, so what is gathered here was visible
  // during the recording. The set keeps one copy of a text seen at many ticks.
  QObject::connect(&look, &QTimer::timeout, [&] {
    loudest = std::max(loudest, dialog.findChild<QProgressBar*>()->value());
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
      if (label->text().endsWith(" s tilbage")) {
        countdowns.insert(label->text().toStdString());
      }
    }
  });
  look.start(20);
  // As long as the tone, 2500 ms; the countdown is expected to show the opening 2.5 seconds as 3.
  dialog.Record(2.5);
  look.stop();
  // The tone's peaks reach about a third of full scale.
  EXPECT_GT(loudest, 20);
  EXPECT_TRUE(countdowns.contains("3 s tilbage")) << countdowns.size();
  EXPECT_TRUE(countdowns.contains("1 s tilbage")) << countdowns.size();
  EXPECT_EQ(dialog.findChild<QProgressBar*>()->value(), 0);
  ASSERT_TRUE(dialog.Found().has_value()) << dialog.Result().toStdString();
  ExpectFlute(*dialog.Found());
  // ExpectFlute leaves the sample rate out, so the capture rate is checked here.
  EXPECT_EQ(dialog.Found()->SampleRate, 44100);
}

}  // namespace
}  // namespace klangvirke
