// The widgets of the kinds whose Fusion look shows no keyboard focus: a
// clickable value panel and a scroll bar draw a frame while they have the
// focus. Each knows the control it shows, for the accessibility layer.
#pragma once

#include <QLabel>
#include <QScrollBar>

#include "platform/control.h"

namespace klangvirke::platform {

// A panel: a dotted frame in its text colour, just inside its bevel.
// QLabel lays out and draws the text of a label that can take the focus
// through a rich-text document, several times the work of its plain-text
// path; a panel's caption is plain text and its focus frame its own, so
// QLabel is told of no focus where it makes that choice.
class QtPanel final : public QLabel {
 public:
  QtPanel(Control& control, QWidget* parent) : QLabel(parent), control_(control) {}
  Control& Model() const { return control_; }
  void SetCaption(const QString& text);

 protected:
  bool event(QEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  Control& control_;
};

// A scroll bar: a frame in the highlight colour along its edge.
class QtScrollBar final : public QScrollBar {
 public:
  QtScrollBar(Control& control, Qt::Orientation orientation, QWidget* parent)
      : QScrollBar(orientation, parent), control_(control) {}
  Control& Model() const { return control_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Control& control_;
};

}  // namespace klangvirke::platform
