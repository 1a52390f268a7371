/*
 * Builds a window that shows the last sound as a picture, a readout line and a list of partials,
 * and saves the picture as PNG. ShowSound computes the picture, hands its address to the view,
 * then refills the list and the readout; later cursor moves come back through cursorMoved into
 * UpdateReadout. A recording has a second picture and view, hidden until ShowRecording, and its
 * cursor does not touch the readout. The views point at the window's picture members, so after a
 * member is reassigned it must be given to its view again.
 */
#include "app/sound_picture_window.h"

#include <QBuffer>
#include <QFileDialog>
#include <QVBoxLayout>
#include <cmath>

#include "analysis/note_names.h"
#include "app/file_dialog_look.h"
#include "app/save_sound.h"
#include "platform/file_output.h"

namespace klangvirke {
namespace {

constexpr const char* kTextContext = "SoundPicture";
// A partial weaker than a hundredth of the strongest (the smallest step of a
// level) is not listed: the 8-bit step alone leaves that much.
constexpr double kListedDecibels = -40;

}  // namespace

SoundPictureWindow::SoundPictureWindow(const platform::Texts& texts, std::string decimalSeparator,
                                       platform::MessageBox& messages, QWidget* parent)
    : QWidget(parent, Qt::Window),
      texts_(texts),
      decimalSeparator_(std::move(decimalSeparator)),
      messages_(messages) {
  setWindowTitle(Text(KLANGVIRKE_TEXT("SoundPicture", "Lydbillede")));
  auto* layout = new QVBoxLayout(this);
  status_ = new QLabel(
      Text(KLANGVIRKE_TEXT("SoundPicture", "Ingen lyd endnu: tryk på LYD, så vises lyden her.")),
      this);
  layout->addWidget(status_);
  // Takes the member, because the constructor's parameter of nearly the same name has been moved
  // from. The stretch of 1 lets the views take the spare height.
  view_ = new SoundPictureView(decimalSeparator_, this);
  view_->setAccessibleName(Text(KLANGVIRKE_TEXT(
      "SoundPicture",
      "Bølgeform og spektrogram af den sidste lyd; piletasterne flytter markøren")));
  layout->addWidget(view_, 1);
  recordingTitle_ = new QLabel(
      Text(KLANGVIRKE_TEXT("SoundPicture", "Optagelsen, som tonen blev fundet i:")), this);
  layout->addWidget(recordingTitle_);
  recordingView_ = new SoundPictureView(decimalSeparator_, this);
  recordingView_->setAccessibleName(Text(KLANGVIRKE_TEXT(
      "SoundPicture", "Bølgeform og spektrogram af optagelsen, som tonen blev fundet i")));
  layout->addWidget(recordingView_, 1);
  // Hidden widgets take no room in the layout, so the sound's view has the space to itself until a
  // recording is shown.
  recordingTitle_->hide();
  recordingView_->hide();
  readout_ = new QLabel(this);
  readout_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  layout->addWidget(readout_);
  partials_ = new QListWidget(this);
  partials_->setAccessibleName(Text(KLANGVIRKE_TEXT("SoundPicture", "Partialtoner")));
  partials_->setMaximumHeight(120);
  layout->addWidget(partials_);
  save_ = new QPushButton(Text(KLANGVIRKE_TEXT("SoundPicture", "Gem som &billede…")), this);
  layout->addWidget(save_, 0, Qt::AlignLeft);
  QObject::connect(save_, &QPushButton::clicked, this, [this] { AskAndSavePng(); });
  view_->cursorMoved = [this] { UpdateReadout(); };
  // Stays disabled until ShowSound brings a picture with samples.
  save_->setEnabled(false);
}

QString SoundPictureWindow::Text(const char* source) const {
  return QString::fromStdString(texts_.Translate(kTextContext, source));
}

QString SoundPictureWindow::Decibels(double value) const {
  // Rounding comes before the test of the sign, so -0.4 shows as 0 without a minus, while -3.6
  // shows as minus 4.
  const long rounded = std::lround(value);
  // The minus sign, not the hyphen.
  return rounded < 0 ? QString::fromUtf8("\u2212") + QString::number(-rounded)
                     : QString::number(rounded);
}

void SoundPictureWindow::ShowSound(const std::vector<std::uint8_t>& image, double settingHertz) {
  picture_ = SoundPictureOf(image, settingHertz);
  status_->setVisible(picture_.Empty());
  save_->setEnabled(!picture_.Empty());
  // The address is the same each time, but the view holds an image rendered from the old contents
  // and a cursor placed for them; this call renews both.
  view_->SetPicture(&picture_);
  FillPartials();
  UpdateReadout();
}

void SoundPictureWindow::ShowRecording(const analysis::Recording& recording) {
  // A recording has no tone setting to offer, hence 0. The view leaves out the partials' numbers
  // when a picture's fundamental is 0.
  recordingPicture_ = SoundPictureOfRecording(recording, 0);
  recordingView_->SetPicture(&recordingPicture_);
  recordingTitle_->show();
  recordingView_->show();
}

void SoundPictureWindow::UpdateReadout() {
  // Also reached through cursorMoved when an empty picture is set, so the old line does not stay
  // behind.
  if (picture_.Empty()) {
    readout_->clear();
    return;
  }
  const double seconds = view_->CursorSeconds();
  const double hertz = view_->CursorHertz();
  // The note names follow the program's language.
  const bool danish =
      texts_.Translate(kTextContext, KLANGVIRKE_TEXT("SoundPicture", "danske tonenavne")) ==
      "danske tonenavne";
  // The probe text above is Danish in the source, so getting it back unchanged selects the Danish
  // names and any other text the English ones.
  const auto note = analysis::NearestNoteOf(
      hertz, danish ? analysis::NoteNaming::Danish : analysis::NoteNaming::English);
  const auto number = [this](double value, int decimals) {
    return QString::number(value, 'f', decimals)
        .replace('.', QString::fromStdString(decimalSeparator_));
  };
  // Decibels writes no plus sign, so it is added here; zero and negative values go through
  // Decibels for the proper minus sign: +12, 0, −7.
  const QString cents = note.cents > 0 ? "+" + QString::number(note.cents) : Decibels(note.cents);
  const QString line = QString::fromStdString(texts_.Translate(
      kTextContext,
      KLANGVIRKE_TEXT("SoundPicture", "Tid %1 s, frekvens %2 Hz, %3 dB, nærmeste tone %4 %5 cent"),
      {number(seconds, 2).toStdString(), number(hertz, 0).toStdString(),
       Decibels(DecibelsAt(picture_, picture_.FrameAt(seconds), hertz)).toStdString(), note.name,
       cents.toStdString()}));
  readout_->setText(line);
  // The keyboard focus stays on the view while the cursor moves, so the line is also set as the
  // view's description for screen readers.
  readout_->setAccessibleName(line);
  view_->setAccessibleDescription(line);
}

void SoundPictureWindow::FillPartials() {
  partials_->clear();
  if (picture_.Empty()) {
    return;
  }
  for (int k = 1; k <= kPartialCount; ++k) {
    const double decibels = picture_.partialDecibels[k];
    // A level of exactly -40 is still listed. The values below -120 that stand for absent partials
    // drop out here too.
    if (decibels < kListedDecibels) {
      continue;
    }
    // The frequency is the multiple of the fundamental, not a measured one: with 220.4 Hz, partial
    // 3 is listed as 661 Hz.
    partials_->addItem(QString::fromStdString(texts_.Translate(
        kTextContext, KLANGVIRKE_TEXT("SoundPicture", "Partialtone %1: %2 Hz, %3 dB"),
        {std::to_string(k), std::to_string(std::lround(k * picture_.fundamental)),
         Decibels(decibels).toStdString()})));
  }
}

QStringList SoundPictureWindow::PartialLines() const {
  QStringList lines;
  for (int i = 0; i < partials_->count(); ++i) {
    lines << partials_->item(i)->text();
  }
  return lines;
}

std::optional<std::string> SoundPictureWindow::SavePng(const std::string& path) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  // The view is drawn anew as it looks now, with the cursor and, if it has the focus, the focus
  // frame. The recording's view is not part of it. Encoding into memory leaves the file writing,
  // and the reason for a failure, to WriteOutputFile.
  view_->grab().toImage().save(&buffer, "PNG");
  // Points into bytes, which must stay alive and unchanged until the write is done.
  const auto* png = reinterpret_cast<const std::uint8_t*>(bytes.constData());
  if (const auto failure =
          platform::WriteOutputFile(path, {png, static_cast<std::size_t>(bytes.size())})) {
    return texts_.Translate(kTextContext,
                            KLANGVIRKE_TEXT("SoundPicture", "Billedet kunne ikke gemmes: %1"),
                            {platform::LineInLanguage(*failure, texts_) + "."});
  }
  return std::nullopt;
}

void SoundPictureWindow::AskAndSavePng() {
  QFileDialog dialog(this, Text(KLANGVIRKE_TEXT("SoundPicture", "Gem lydbilledet")),
                     "klangvirke-lydbillede.png",
                     Text(KLANGVIRKE_TEXT("SoundPicture", "PNG-billede (*.png)")));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix("png");
  if (ExecFileDialog(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
    return;
  }
  const std::string path =
      WithDefaultExtension(dialog.selectedFiles().constFirst().toStdString(), ".png");
  // SavePng returns a text only on failure, so a successful save shows no box.
  if (const auto problem = SavePng(path)) {
    messages_.Show(*problem);
  }
}

}  // namespace klangvirke
