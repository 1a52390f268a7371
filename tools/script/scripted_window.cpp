/*
 * Joins the form to its headless parts in an order that matters: the form needs the message and
 * sound services first, while the clock, surface and keyboard are made from the finished form.
 */
#include "tools/script/scripted_window.h"

#include <algorithm>

#include "platform/decimal_separator.h"

namespace klangvirke::script {

ScriptedWindow::ScriptedWindow(const platform::Texts& texts)
    : form_(FormServices{messages_, sound_, platform::UserDecimalSeparator(), texts}),
      clock_(form_.Form1),
      surface_(std::max(0, form_.Form1.ClientWidth()), std::max(0, form_.Form1.ClientHeight()),
               form_.Form1.GetColor()),
      keyboard_(form_.Form1) {
  // The sound service was built before the clock and gets it only now; both this and the surface
  // are in place before FormCreate runs.
  sound_.AttachClock(clock_);
  form_.Form1.AttachSurface(&surface_);
  form_.FormCreate();
}

platform::Control* ScriptedWindow::Find(const std::string& name) {
  // The window is compared by name first, so its own name wins over a control's.
  if (name == form_.Form1.Name()) {
    return &form_.Form1;
  }
  return form_.Form1.Find(name);
}

}  // namespace klangvirke::script
