// Opens the value entry of every kind in turn, each for a control that only
// a window with four tones shows, so that a test can look at the open entry.
#pragma once

#include <gtest/gtest.h>

#include "window/form1.h"

namespace klangvirke::testing {

// visit(kind) runs while the entry of that kind is open; afterwards the
// entry is closed again with the text it opened with.
template <typename Visit>
void ForEveryValueEntry(TForm1& form, Visit visit) {
  form.RBFireToner.SetChecked(true);
  const struct {
    EntryKind kind;
    int index;
    int row;
  } entries[] = {{kSimpleLevel, 1, 0}, {kToneFrequency, 4, 0}, {kVibratoDepth, 0, 0},
                 {kVibratoRate, 0, 0}, {kToneLength, 0, 0},    {kToneStart, 0, 4},
                 {kSinCosLevel, 12, 2}};
  for (const auto& e : entries) {
    if (e.kind == kSinCosLevel) {
      form.Button2Click();  // the sine and cosine parts are typed in the extended model
    }
    form.Entry.Kind = e.kind;
    form.Entry.Index = e.index;
    form.Entry.Row = e.row;
    form.BtAngivVaerdiClick();
    ASSERT_TRUE(form.PlAngivVaerdi.Visible()) << e.kind;
    visit(e.kind);
    form.EdNySinCos.SetText(form.Entry.OldText);
    form.BtLukNySinCosClick();
  }
}

}  // namespace klangvirke::testing
