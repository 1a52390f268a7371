// The sound's picture drawn: the waveform of the whole sound above (the
// amplitude over time, so that the envelope shows), its spectrogram below
// with axes in seconds and hertz and the partials' numbers at their
// frequencies, and a cursor that the mouse or the arrow keys move over the
// spectrogram.
#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

#include "app/sound_picture.h"

namespace klangvirke {

class SoundPictureView final : public QWidget {
 public:
  // decimalSeparator: of the user's number settings, for the axes.
  SoundPictureView(std::string decimalSeparator, QWidget* parent = nullptr);

  void SetPicture(const SoundPicture* picture);

  // Where the cursor stands.
  double CursorSeconds() const { return cursorSeconds_; }
  double CursorHertz() const { return cursorHertz_; }
  void SetCursor(double seconds, double hertz);

  // Called whenever the cursor moves.
  std::function<void()> cursorMoved;

  // Where the spectrogram and the waveform lie in the view.
  QRect SpectrogramRect() const;
  QRect WaveformRect() const;
  // The row of the spectrogram that shows the frequency.
  int RowOf(double hertz) const;

  QSize sizeHint() const override { return {780, 470}; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Render();
  void DrawAxes(QPainter& painter) const;
  void DrawWaveform(QPainter& painter) const;
  void CursorFromPoint(QPoint point);
  QString Number(double value, int decimals) const;

  std::string decimalSeparator_;
  const SoundPicture* picture_ = nullptr;
  QImage spectrogram_;
  double cursorSeconds_ = 0;
  double cursorHertz_ = 0;
};

}  // namespace klangvirke
