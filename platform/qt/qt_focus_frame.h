// One focus frame for every control that takes the keyboard focus: a frame
// two pixels wide in one colour just inside the widget's edge, drawn over
// what the widget paints, so that it shows on a button, a value panel, a
// radio button and on the thinnest scroll bar alike. The style's own focus
// marks (Fusion's blue outline, the dotted rectangle, the tinted label) are
// left out. Each widget knows the control it shows, for the accessibility
// layer, where it needs to.
#pragma once

#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>

#include "platform/colors.h"
#include "platform/control.h"

namespace klangvirke::platform {

// The focus frame's colour and width: at least 3:1 against the button face,
// the scroll bars' trough and white.
constexpr Color kFocusFrameColor = 0x000099;
constexpr int kFocusFrameWidth = 2;

// Draws the focus frame on widget (from its paint event), or with painter
// just inside rect.
void DrawFocusFrame(QWidget& widget);
void DrawFocusFrame(QPainter& painter, const QRect& rect);

// A widget of kind Base that shows the keyboard focus with the focus frame
// only; Option is the style option Base paints with.
template <typename Base, typename Option>
class QtFocusFramed : public Base {
 public:
  using Base::Base;

 protected:
  void initStyleOption(Option* option) const override {
    Base::initStyleOption(option);
    option->state &= ~QStyle::State_HasFocus;
  }
  void paintEvent(QPaintEvent* event) override {
    Base::paintEvent(event);
    if (this->hasFocus()) {
      DrawFocusFrame(*this);
    }
  }
};

// A panel: the focus frame over its bevel.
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

// A scroll bar.
class QtScrollBar final : public QtFocusFramed<QScrollBar, QStyleOptionSlider> {
 public:
  QtScrollBar(Control& control, Qt::Orientation orientation, QWidget* parent)
      : QtFocusFramed(orientation, parent), control_(control) {}
  Control& Model() const { return control_; }

 private:
  Control& control_;
};

}  // namespace klangvirke::platform
