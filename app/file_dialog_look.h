// How the window's file dialogs open: wide enough (800 pixels where the
// screen has room) that a file's name, size, type and date show whole, each
// column as wide as what it shows, and during the run in the size and the
// folder the last of them was left in.
#pragma once

#include <QFileDialog>
#include <QSize>

namespace klangvirke {

inline constexpr QSize kFileDialogSize{800, 500};

// Gives dialog the remembered (or first) size and folder; before it is
// shown.
void PrepareFileDialog(QFileDialog& dialog);

// Remembers the size and folder dialog was left in; after it has closed.
void RememberFileDialog(const QFileDialog& dialog);

// Runs dialog between the two.
int ExecFileDialog(QFileDialog& dialog);

}  // namespace klangvirke
