// A label that takes the size of its text. Measuring a text loads its font
// (a face and a size the program may use nowhere else) and lays the text
// out, which costs at the start of the program; a label that does not show
// is measured when the window host sees it come out, or when its size is
// asked for. Its size is QLabel's own for a plain-text label without word
// wrap, frame, margin or indent, from one layout of its text rather than
// QLabel's three, and measured again only when the text or font changes.
#pragma once

#include <QFont>
#include <QLabel>
#include <QSize>
#include <QString>

namespace klangvirke::platform {

class QtLabel final : public QLabel {
 public:
  using QLabel::QLabel;

  // Sizes the label to its text now when shown is true, else when it shows.
  void FitToText(bool shown);
  // Sizes the label to its text if that was put off.
  void FitIfPending();

  QSize sizeHint() const override;

 private:
  bool fitPending_ = false;
  // The last size measured, and the text and font it was measured for.
  mutable QSize measured_;
  mutable QString measuredText_;
  mutable QFont measuredFont_;
};

// Sizes label to its text if it is one of ours and waits for it.
void FitIfPending(QWidget& label);

}  // namespace klangvirke::platform
