// "Lydbillede" (Filer menu, Ctrl+L): a window of its own with the picture
// of the last sound played (waveform and spectrogram), a line that reads
// the cursor (time, frequency, level and the nearest note), the partials'
// levels as a list a screen reader reads, and saving the picture as PNG.
// It follows each new sound.
#pragma once

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QWidget>
#include <optional>

#include <string>
#include "analysis/recording.h"

#include "app/sound_picture.h"
#include "app/sound_picture_view.h"
#include "platform/message_box.h"
#include "platform/texts.h"

namespace klangvirke {

class SoundPictureWindow final : public QWidget {
 public:
  SoundPictureWindow(const platform::Texts& texts, std::string decimalSeparator,
                     platform::MessageBox& messages, QWidget* parent = nullptr);

  // Shows the picture of the image (see SoundPictureOf).
  void ShowSound(const std::vector<std::uint8_t>& image, double settingHertz);
  // Shows a recording's picture below the sound's, to compare the model
  // with what it was made from; it stays until the window closes.
  void ShowRecording(const analysis::Recording& recording);
  SoundPictureView& RecordingView() { return *recordingView_; }
  const SoundPicture& RecordingPicture() const { return recordingPicture_; }

  // The line under the picture and the list's lines, as shown.
  QString Readout() const { return readout_->text(); }
  QStringList PartialLines() const;

  SoundPictureView& View() { return *view_; }
  const SoundPicture& Picture() const { return picture_; }

  // Writes the picture (the view as drawn) to path as PNG; on failure the
  // reason in the program's language.
  std::optional<std::string> SavePng(const std::string& path);
  // Asks the file dialog where, then saves; a failure is told in a box.
  void AskAndSavePng();

 private:
  void UpdateReadout();
  void FillPartials();
  QString Text(const char* source) const;
  QString Decibels(double value) const;

  const platform::Texts& texts_;
  std::string decimalSeparator_;
  platform::MessageBox& messages_;
  SoundPicture picture_;
  SoundPicture recordingPicture_;
  QLabel* recordingTitle_;
  SoundPictureView* recordingView_;
  QLabel* status_;
  SoundPictureView* view_;
  QLabel* readout_;
  QListWidget* partials_;
  QPushButton* save_;
};

}  // namespace klangvirke
