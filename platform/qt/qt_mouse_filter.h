// The mouse on the window's widgets: every move over a control reaches its
// UserMouseMove, and the controls that Qt gives no click signal (the window,
// group boxes, labels and panels) get a click when the left button is
// pressed and released over them.
#pragma once

#include <QObject>
#include <QWidget>
#include <unordered_map>

#include "platform/control.h"

namespace klangvirke::platform {

class QtMouseFilter final : public QObject {
 public:
  // Watches widget, which shows control.
  void Watch(QWidget& widget, Control& control);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool Click(const QObject* watched, Control& control, QEvent& event);

  std::unordered_map<const QObject*, Control*> controls_;
  const QObject* pressed_ = nullptr;
};

}  // namespace klangvirke::platform
