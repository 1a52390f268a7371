// "Analysér en lyd…": opens a recording or records up to 5 seconds from the
// microphone (with a level meter and a countdown), analyses the tone in it,
// shows its spectrum beside its model's, and "Brug som tone" puts the found
// settings into the window, so that LYD plays the model of the recording.
// A recording that is not one tone is told why and cannot be used.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <functional>
#include <optional>

#include "analysis/recording.h"
#include "analysis/tone_analysis.h"
#include "app/spectra_view.h"
#include "engine/tone_settings.h"
#include "window/form1.h"

namespace klangvirke {

inline constexpr double kLongestRecordingSeconds = 5;

class AnalysisDialog final : public QDialog {
 public:
  AnalysisDialog(TForm1& form, platform::MessageBox& messages, QWidget* parent = nullptr);

  // Reads the file and analyses it; a file that cannot be read is told in
  // the result line.
  void AnalyseFile(const QString& path);
  void AnalyseRecording(const analysis::Recording& recording);
  // Records from the microphone for up to seconds (the Stop button ends it
  // sooner) and analyses what came in.
  void Record(double seconds = kLongestRecordingSeconds);

  QString Result() const { return result_->text(); }
  // The settings found; nullopt when the last recording was refused.
  const std::optional<ToneSettings>& Found() const { return found_; }
  // Puts the settings found into the window and closes the dialog. False,
  // with the reason in a message box, when the window is busy.
  bool UseAsTone();

  // Called by UseAsTone with the recording, once its settings are in the
  // window.
  std::function<void(const analysis::Recording&)> onUse;

 private:
  void AskForFile();
  QString Text(const char* source) const;
  QString Summary(const analysis::AnalysedTone& tone) const;

  TForm1& form_;
  platform::MessageBox& messages_;
  std::optional<ToneSettings> found_;
  analysis::Recording analysed_;
  bool capturing_ = false;
  bool stopAsked_ = false;
  QPushButton* open_;
  QPushButton* record_;
  QProgressBar* meter_;
  QLabel* countdown_;
  QLabel* result_;
  SpectraView* spectra_;
  QPushButton* use_;
};

}  // namespace klangvirke
