/*
 * Puts off measuring a hidden label by setting a flag, which FitIfPending checks and clears, so
 * repeated calls measure once.
 */
#include "platform/qt/qt_label.h"

namespace klangvirke::platform {

void QtLabel::FitToText(bool shown) {
  if (shown) {
    fitPending_ = false;
    adjustSize();
  } else {
    fitPending_ = true;
  }
}

void QtLabel::FitIfPending() {
  if (fitPending_) {
    FitToText(true);
  }
}

void FitIfPending(QWidget& label) {
  if (auto* ours = dynamic_cast<QtLabel*>(&label)) {
    ours->FitIfPending();
  }
}

}  // namespace klangvirke::platform
