/*
 * Takes a sound from a file or the microphone, has it analysed and offers the result as the
 * window's tone. Both sources end in AnalyseRecording, which fills found_ with settings or empties
 * it on a refusal, and then shows the text and the spectra. found_ decides whether there is
 * anything to use, and analysed_ keeps the recording those settings came from. Recording runs
 * inside a call that still handles events, so capturing_ and stopAsked_ carry the clicks made
 * meanwhile back to it.
 */
#include "app/analysis_dialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "analysis/analysed_settings.h"
#include "analysis/sound_file_reader.h"
#include "analysis/spectrogram.h"
#include "app/file_dialog_look.h"
#include "engine/image_builders.h"
#include "engine/lyd_sound.h"
#include "engine/number_text.h"
#include "platform/sdl/sdl_capture.h"
#include "window/lesson_window.h"

namespace klangvirke {
namespace {

// The marked texts below repeat this context as a literal, so a change here has to be made in each
// of them too.
constexpr const char* kTextContext = "AnalysisDialog";

// The model's sound: what LYD plays for the found settings.
analysis::Recording ModelSound(const ToneSettings& settings) {
  // The model is built as a wave image and read back as samples, so that its spectrum is worked
  // out from a Recording just as the recorded sound's is.
  const LydSound sound = LydSoundFor(settings);
  return {settings.SampleRate,
          analysis::SamplesOfImage(BuildWaveImage(sound.settings, sound.args))};
}

}  // namespace

AnalysisDialog::AnalysisDialog(TForm1& form, platform::MessageBox& messages, QWidget* parent)
    : QDialog(parent), form_(form), messages_(messages) {
  setWindowTitle(Text(KLANGVIRKE_TEXT("AnalysisDialog", "Analysér en lyd")));
  auto* layout = new QVBoxLayout(this);
  auto* intro = new QLabel(
      Text(KLANGVIRKE_TEXT("AnalysisDialog",
                           "Åbn en optagelse af én tone (WAVE, FLAC, Ogg eller MP3), eller "
                           "optag op til 5 sekunder fra mikrofonen.")),
      this);
  intro->setWordWrap(true);
  layout->addWidget(intro);
  auto* sources = new QHBoxLayout;
  open_ = new QPushButton(Text(KLANGVIRKE_TEXT("AnalysisDialog", "Åbn &optagelse…")), this);
  record_ = new QPushButton(Text(KLANGVIRKE_TEXT("AnalysisDialog", "O&ptag 5 sekunder")), this);
  meter_ = new QProgressBar(this);
  meter_->setRange(0, 100);
  meter_->setValue(0);
  meter_->setTextVisible(false);
  meter_->setAccessibleName(Text(KLANGVIRKE_TEXT("AnalysisDialog", "Lydniveau")));
  countdown_ = new QLabel(this);
  sources->addWidget(open_);
  sources->addWidget(record_);
  sources->addWidget(meter_, 1);
  sources->addWidget(countdown_);
  layout->addLayout(sources);
  result_ = new QLabel(this);
  result_->setWordWrap(true);
  result_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  layout->addWidget(result_);
  spectra_ = new SpectraView(Text(KLANGVIRKE_TEXT("AnalysisDialog", "Optagelsens spektrum")),
                             Text(KLANGVIRKE_TEXT("AnalysisDialog", "Modellens spektrum")), this);
  spectra_->setAccessibleName(Text(KLANGVIRKE_TEXT(
      "AnalysisDialog", "Optagelsens spektrum til venstre, modellens spektrum til højre")));
  layout->addWidget(spectra_, 1);
  auto* buttons = new QDialogButtonBox(this);
  use_ = buttons->addButton(Text(KLANGVIRKE_TEXT("AnalysisDialog", "&Brug som tone")),
                            QDialogButtonBox::AcceptRole);
  buttons->addButton(QDialogButtonBox::Close);
  use_->setEnabled(false);
  layout->addWidget(buttons);
  QObject::connect(open_, &QPushButton::clicked, this, [this] { AskForFile(); });
  // One button both starts and stops. While Record runs, a click arrives from inside its own
  // callback, so it may only set the flag; calling Record there would start a second capture
  // within the first.
  QObject::connect(record_, &QPushButton::clicked, this, [this] {
    if (capturing_) {
      stopAsked_ = true;
    } else {
      Record();
    }
  });
  // Connected to the button itself rather than to the box's accepted signal, so the dialog closes
  // only when UseAsTone gets as far as accept(). When the window is busy it stays open with its
  // result.
  QObject::connect(use_, &QPushButton::clicked, this, [this] { UseAsTone(); });
  // Closing the dialog while it records stops the recording.
  QObject::connect(this, &QDialog::finished, this, [this] { stopAsked_ = true; });
  QObject::connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  resize(700, 480);
}

// The translated text is read as UTF-8, which the Danish letters need.
QString AnalysisDialog::Text(const char* source) const {
  return QString::fromStdString(form_.Services.texts.Translate(kTextContext, source));
}

// Reads the settings from found_, which must already be set. The vibrato is described only when
// depth and rate are both above 0; with a depth but a rate of 0 the text says there is none.
QString AnalysisDialog::Summary(const analysis::AnalysedTone& tone) const {
  const platform::Texts& texts = form_.Services.texts;
  const ToneSettings& s = *found_;
  const std::string& separator = form_.Services.decimalSeparator;
  const std::string vibrato =
      s.VibDepth > 0 && s.VibRate > 0
          ? texts.Translate(kTextContext,
                            KLANGVIRKE_TEXT("AnalysisDialog",
                                            "vibrato med dybden %1 Hz, %2 gange i sekundet og "
                                            "dæmpning nr %3"),
                            {TenthsText(s.VibDepth, separator), std::to_string(s.VibRate),
                             std::to_string(s.VibCurveNo)})
          : texts.Translate(kTextContext, KLANGVIRKE_TEXT("AnalysisDialog", "ingen vibrato"));
  (void)tone;
  return QString::fromStdString(texts.Translate(
      kTextContext,
      KLANGVIRKE_TEXT("AnalysisDialog",
                      "Fundet: en tone på %1 Hz, %2 ms lang, med volumenkurve nr %3 og %4."),
      {TenthsText(s.ToneFreq[1], separator), std::to_string(s.ToneLength),
       std::to_string(s.VolCurveNo), vibrato}));
}

void AnalysisDialog::AnalyseRecording(const analysis::Recording& recording) {
  // Kept for onUse, even when the analysis refuses it; found_ is then empty, and UseAsTone returns
  // before handing it on.
  analysed_ = recording;
  const auto result = analysis::AnalyseTone(recording);
  if (const auto* refusal = std::get_if<analysis::Refusal>(&result)) {
    found_.reset();
    result_->setText(
        QString::fromStdString(analysis::RefusalMessage(*refusal, form_.Services.texts)));
    // A refused recording has no frequency to scale by, so the spectrum goes up to 5000 Hz, or to
    // half the sample rate if that is lower: 4000 Hz for a recording at 8000. The model's side
    // stays empty.
    spectra_->SetSpectra(SpectrumOf(recording, std::min(recording.sampleRate / 2.0, 5000.0)), {},
                         0);
  } else {
    const auto& tone = std::get<analysis::AnalysedTone>(result);
    // Set before Summary and ModelSound, which both read it.
    found_ = analysis::SettingsFor(tone, recording.sampleRate);
    result_->setText(Summary(tone));
    // Thirteen times the frequency leaves room for twelve partials and one step above. A tone of
    // 440 Hz at 44100 samples a second gives 5720 Hz; one of 2000 Hz would give 26000 and is held
    // to 22050. Both spectra get the same top, so they can be compared side by side.
    const double top = std::min(recording.sampleRate / 2.0, 13 * tone.frequency);
    spectra_->SetSpectra(SpectrumOf(recording, top), SpectrumOf(ModelSound(*found_), top),
                         tone.frequency);
  }
  result_->setAccessibleName(result_->text());
  use_->setEnabled(found_.has_value());
}

void AnalysisDialog::AnalyseFile(const QString& path) {
  const auto read = analysis::ReadSoundFile(path.toStdString());
  if (const auto* error = std::get_if<analysis::SoundFileError>(&read)) {
    // Nothing of an earlier recording may stay usable or in view beside the error, so the
    // settings, the button and both spectra are cleared.
    found_.reset();
    use_->setEnabled(false);
    spectra_->SetSpectra({}, {}, 0);
    result_->setText(QString::fromStdString(form_.Services.texts.Translate(
        kTextContext, KLANGVIRKE_TEXT("AnalysisDialog", "Optagelsen kunne ikke læses: %1"),
        {error->reason})));
    return;
  }
  AnalyseRecording(std::get<analysis::Recording>(read));
}

void AnalysisDialog::AskForFile() {
  QFileDialog dialog(
      this, Text(KLANGVIRKE_TEXT("AnalysisDialog", "Åbn optagelse")), QString(),
      Text(KLANGVIRKE_TEXT("AnalysisDialog", "Lydfiler (*.wav *.flac *.ogg *.oga *.opus *.mp3)")));
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  // Cancelling leaves the earlier result as it was. The test for an empty list guards constFirst,
  // which needs at least one element.
  if (ExecFileDialog(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
    return;
  }
  AnalyseFile(dialog.selectedFiles().constFirst());
}

// Returns only when the capture has ended. The other two buttons are disabled meanwhile because
// their clicks would still be delivered; the record button stays enabled and serves as Stop.
void AnalysisDialog::Record(double seconds) {
  capturing_ = true;
  // Closing the dialog leaves this true, and a later recording would then end at its first
  // callback.
  stopAsked_ = false;
  open_->setEnabled(false);
  use_->setEnabled(false);
  record_->setText(Text(KLANGVIRKE_TEXT("AnalysisDialog", "&Stop")));
  const auto captured = platform::CaptureFromMicrophone(
      std::min(seconds, kLongestRecordingSeconds), [this](float level, double left) {
        // The level is held to 0 to 1 before it becomes a percentage: 0.426 shows as 43 and 1.3 as
        // 100.
        meter_->setValue(static_cast<int>(std::lround(std::clamp(level, 0.0f, 1.0f) * 100)));
        // Rounded up, so that 4.2 seconds left reads 5 and the count reaches 0 only when no time
        // is left.
        countdown_->setText(QString::fromStdString(form_.Services.texts.Translate(
            kTextContext, KLANGVIRKE_TEXT("AnalysisDialog", "%1 s tilbage"),
            {std::to_string(static_cast<int>(std::ceil(left)))})));
        // The Stop click and the closing of the dialog are delivered here, and the meter is
        // repainted. Without this call stopAsked_ could not change before the return below reads
        // it.
        QApplication::processEvents();
        return !stopAsked_;
      });
  capturing_ = false;
  meter_->setValue(0);
  countdown_->clear();
  open_->setEnabled(true);
  record_->setText(Text(KLANGVIRKE_TEXT("AnalysisDialog", "O&ptag 5 sekunder")));
  if (const auto* problem = std::get_if<std::string>(&captured)) {
    found_.reset();
    result_->setText(QString::fromStdString(form_.Services.texts.Translate(
        kTextContext, KLANGVIRKE_TEXT("AnalysisDialog", "Der kunne ikke optages: %1"),
        {*problem})));
    return;
  }
  const auto& capture = std::get<platform::Capture>(captured);
  AnalyseRecording(
      {capture.sampleRate, std::vector<double>(capture.samples.begin(), capture.samples.end())});
}

bool AnalysisDialog::UseAsTone() {
  // An ordinary click cannot get here without settings, since the button is then disabled; a
  // direct call gets false and no message.
  if (!found_) {
    return false;
  }
  if (const auto busy = LessonBusyMessage(form_, LessonAction::Open)) {
    messages_.Show(*busy);
    return false;
  }
  lesson::Lesson lesson;
  lesson.settings = *found_;
  lesson.view = lesson::LessonView::Simple;
  ApplyLesson(form_, lesson);
  // onUse is optional, and calling an empty std::function would throw.
  if (onUse) {
    onUse(analysed_);
  }
  accept();
  return true;
}

}  // namespace klangvirke
