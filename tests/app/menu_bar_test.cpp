// The program's menu bar on the real window (Qt's offscreen platform): its
// entries, keys and shortcuts, the window's size around it, the lock it
// shares with the window's choices, what a screen reader reads, and the
// boxes and dialogs its entries open.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QLibraryInfo>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <string>
#include <utility>
#include <vector>

#include "app/help_texts.h"
#include "app/program_menu.h"
#include "klangvirke_version.h"
#include "platform/headless/recording_sound_service.h"
#include "platform/qt/qt_event_clock.h"
#include "platform/qt/qt_message_box.h"
#include "platform/qt/qt_surface.h"
#include "platform/qt/qt_window_host.h"
#include "tests/platform/qt_test_support.h"
#include "window/form1.h"

namespace klangvirke {
namespace {

using platform::testing::ProcessEventsUntil;

// What a modal dialog that opened showed before it was closed.
struct ModalSeen {
  QString title;
  QString text;  // a message box's text
  // The faces and pixel heights its texts are drawn in: the dialog's and
  // every label's and button's.
  std::vector<std::pair<std::string, int>> faces;
};

// The face a font is drawn with (the one the font database found for it)
// and its pixel height.
std::pair<std::string, int> FaceOf(const QFont& font) {
  const QFontInfo info(font);
  return {info.family().toStdString(), info.pixelSize()};
}

class ProgramMenu : public ::testing::Test {
 protected:
  ProgramMenu() {
    InstallProgramMenu(host, form, messages);
    form.FormCreate();
    host.Show();
    Activate();
    EXPECT_TRUE(ProcessEventsUntil([this] { return !form.TimerOpdaterIndhyld.Enabled(); }, 5000));
  }
  ~ProgramMenu() override {
    for (QWidget* popup : QApplication::topLevelWidgets()) {
      if (qobject_cast<QMenu*>(popup) != nullptr) {
        popup->hide();
      }
    }
  }

  QWidget& Top() { return host.TopLevel(); }
  // The window active, as after the user has closed a dialog over it.
  void Activate() {
    QApplication::setActiveWindow(&Top());
    EXPECT_TRUE(
        ProcessEventsUntil([this] { return QApplication::activeWindow() == &Top(); }, 5000));
  }
  QMenuBar& Bar() { return *Top().findChild<QMenuBar*>(); }
  QMenu& Menu(int index) { return *Bar().actions().at(index)->menu(); }
  QAction& Entry(int menu, const QString& caption) {
    for (QAction* action : Menu(menu).actions()) {
      if (action->text() == caption) {
        return *action;
      }
    }
    ADD_FAILURE() << "no entry " << caption.toStdString();
    return *Menu(menu).menuAction();
  }

  // Runs act; a modal dialog it opens is read and closed again.
  std::vector<ModalSeen> ModalsOpenedBy(const std::function<void()>& act) {
    std::vector<ModalSeen> seen;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&seen] {
      QWidget* modal = QApplication::activeModalWidget();
      if (modal == nullptr) {
        return;
      }
      auto* box = qobject_cast<QMessageBox*>(modal);
      ModalSeen dialog{
          modal->windowTitle(), box != nullptr ? box->text() : QString(), {FaceOf(modal->font())}};
      for (const QWidget* child : modal->findChildren<QWidget*>()) {
        if (qobject_cast<const QLabel*>(child) != nullptr ||
            qobject_cast<const QAbstractButton*>(child) != nullptr) {
          dialog.faces.push_back(FaceOf(child->font()));
        }
      }
      seen.push_back(dialog);
      modal->close();
    });
    poll.start();
    act();
    platform::testing::ProcessEventsFor(50);
    Activate();
    return seen;
  }

  void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = QApplication::focusWidget();
    QTest::keyClick(target != nullptr ? target : &Top(), static_cast<Qt::Key>(key), modifiers);
  }

  bool AllLocked() {
    for (QAction* title : Bar().actions()) {
      if (title->isEnabled()) {
        return false;
      }
      for (QAction* entry : title->menu()->actions()) {
        if (entry->isEnabled() && !entry->isSeparator()) {
          return false;
        }
      }
    }
    return true;
  }

  platform::QtMessageBox messages;
  platform::RecordingSoundService sound;
  TForm1 form{{messages, sound, "."}};
  platform::QtEventClock clock{form.Form1};
  platform::QtSurface surface{form.Form1.ClientWidth(), form.Form1.ClientHeight()};
  platform::QtWindowHost host{form.Form1, surface};
};

TEST_F(ProgramMenu, FilerAndHjaelpWithTheirEntriesAndShortcuts) {
  const struct {
    int menu;
    const char* caption;
    QKeySequence shortcut;
  } entries[] = {
      {0, "&Åbn lektion…", QKeySequence("Ctrl+O")},
      {0, "&Gem lektion…", QKeySequence("Ctrl+Shift+S")},
      {0, "Gem &lyd…", QKeySequence("Ctrl+S")},
      {0, "Lyd&billede", QKeySequence("Ctrl+L")},
      {0, "Anal&ysér en lyd…", QKeySequence()},
      {0, "&Afslut", QKeySequence("Ctrl+Q")},
      {1, "&Tastatur", QKeySequence()},
      {1, "&Om Klangvirke", QKeySequence()},
  };
  ASSERT_EQ(Bar().actions().size(), 2);
  EXPECT_EQ(Bar().actions()[0]->text(), "&Filer");
  EXPECT_EQ(Bar().actions()[1]->text(), "&Hjælp");
  for (const auto& entry : entries) {
    SCOPED_TRACE(entry.caption);
    EXPECT_EQ(Entry(entry.menu, QString::fromUtf8(entry.caption)).shortcut(), entry.shortcut);
  }
  // Six entries and a separator before Afslut; two in Hjælp.
  EXPECT_EQ(Menu(0).actions().size(), 7);
  EXPECT_TRUE(Menu(0).actions()[5]->isSeparator());
  EXPECT_EQ(Menu(1).actions().size(), 2);
}

// One typeface: the controls at their written heights, and the menu bar,
// its menus and the boxes its entries open in the window's own face and
// height (Liberation Sans for the window's sans-serif face, 11 pixels);
// only the formula's symbol-set piece is drawn in a face that has its
// summation sign.
TEST_F(ProgramMenu, OneTypefaceEverywhere) {
  const std::pair<std::string, int> windowFace{"Liberation Sans", 11};
  for (const platform::Control* control : form.Form1.AllControls()) {
    QWidget* widget = host.WidgetOf(*control);
    if (widget == nullptr || control->GetFont().charset == platform::Charset::Symbol) {
      continue;
    }
    SCOPED_TRACE(control->Name());
    EXPECT_EQ(FaceOf(widget->font()),
              std::make_pair(std::string("Liberation Sans"), control->GetFont().height));
  }
  EXPECT_EQ(FaceOf(Bar().font()), windowFace);
  EXPECT_EQ(FaceOf(Menu(0).font()), windowFace);
  EXPECT_EQ(FaceOf(Menu(1).font()), windowFace);
  for (const char* entry : {"&Tastatur", "&Om Klangvirke"}) {
    SCOPED_TRACE(entry);
    const auto seen = ModalsOpenedBy([&] { Entry(1, QString::fromUtf8(entry)).trigger(); });
    ASSERT_EQ(seen.size(), 1u);
    ASSERT_GT(seen[0].faces.size(), 2u);
    for (const auto& face : seen[0].faces) {
      EXPECT_EQ(face, windowFace);
    }
  }
}

// The window grows by the menu bar's height; the client area keeps its size
// and every control its place in it.
TEST_F(ProgramMenu, TheClientAreaKeepsItsSizeAndEveryControlItsPlace) {
  QWidget& client = host.ClientArea();
  EXPECT_EQ(client.size(), QSize(form.Form1.ClientWidth(), form.Form1.ClientHeight()));
  const int menuHeight = Bar().height();
  EXPECT_GT(menuHeight, 10);
  EXPECT_EQ(client.parentWidget(), &Top());
  EXPECT_EQ(client.pos(), QPoint(0, menuHeight));
  EXPECT_EQ(Top().size(), QSize(client.width(), client.height() + menuHeight));
  EXPECT_EQ(Bar().geometry(), QRect(0, 0, client.width(), menuHeight));
  for (const platform::Control* control : form.Form1.AllControls()) {
    QWidget* widget = host.WidgetOf(*control);
    if (widget == nullptr || control == &form.Form1) {
      continue;
    }
    SCOPED_TRACE(control->Name());
    // A control that marks a part of a text goes across to where Qt draws
    // that part (TextsFitTest checks where).
    if (control->Marks()) {
      EXPECT_EQ(widget->y(), control->Top());
    } else {
      EXPECT_EQ(widget->pos(), QPoint(control->Left(), control->Top()));
    }
    // A label takes the size of its text.
    if (control->Kind() != platform::ControlKind::Label) {
      EXPECT_EQ(widget->size(), QSize(control->Width(), control->Height()));
    }
  }
  // The window's title is on the frame.
  EXPECT_EQ(Top().windowTitle().toStdString(), form.Form1.Caption());
  EXPECT_TRUE(Top().isWindow());
  EXPECT_FALSE(client.isWindow());
}

TEST_F(ProgramMenu, F10AndAltLettersOpenTheMenus) {
  Key(Qt::Key_F10);
  ASSERT_TRUE(ProcessEventsUntil([&] { return Menu(0).isVisible(); }, 1000));
  EXPECT_EQ(Bar().activeAction(), Menu(0).menuAction());
  // Its first entry is chosen, as Alt+F chooses it, and Right and Left go
  // on to the next menu with its first entry chosen.
  ASSERT_NE(Menu(0).activeAction(), nullptr);
  EXPECT_EQ(Menu(0).activeAction(), Menu(0).actions().first());
  QTest::keyClick(&Menu(0), Qt::Key_Right);
  ASSERT_TRUE(ProcessEventsUntil([&] { return Menu(1).isVisible(); }, 1000));
  EXPECT_EQ(Menu(1).activeAction(), Menu(1).actions().first());
  QTest::keyClick(&Menu(1), Qt::Key_Left);
  ASSERT_TRUE(ProcessEventsUntil([&] { return Menu(0).isVisible(); }, 1000));
  EXPECT_EQ(Menu(0).activeAction(), Menu(0).actions().first());
  Key(Qt::Key_Escape, Qt::NoModifier);
  Menu(0).hide();
  ProcessEventsUntil([&] { return !Menu(0).isVisible(); }, 1000);

  Key(Qt::Key_H, Qt::AltModifier);
  EXPECT_TRUE(ProcessEventsUntil([&] { return Menu(1).isVisible(); }, 1000));
}

TEST_F(ProgramMenu, ShortcutsReachTheirEntries) {
  const std::pair<QKeySequence, const char*> cases[] = {
      {QKeySequence("Ctrl+S"), "Gem lyd"},
      {QKeySequence("Ctrl+O"), "Åbn lektion"},
      {QKeySequence("Ctrl+Shift+S"), "Gem lektion"},
  };
  for (const auto& [keys, title] : cases) {
    SCOPED_TRACE(title);
    const auto seen = ModalsOpenedBy([&] { QTest::keySequence(&Top(), keys); });
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].title, QString::fromUtf8(title));
  }
  QTest::keySequence(&Top(), QKeySequence("Ctrl+Q"));
  EXPECT_TRUE(ProcessEventsUntil([&] { return !Top().isVisible(); }, 1000));
}

// Ctrl+L shows the sound's picture in a window of its own, beside the
// program's window; asked for again, the same window comes forward.
TEST_F(ProgramMenu, CtrlLShowsTheSoundsPicture) {
  const auto pictures = [] {
    std::vector<QWidget*> found;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      if (widget->isVisible() && widget->windowTitle() == "Lydbillede") {
        found.push_back(widget);
      }
    }
    return found;
  };
  QTest::keySequence(&Top(), QKeySequence("Ctrl+L"));
  ASSERT_TRUE(ProcessEventsUntil([&] { return pictures().size() == 1; }, 1000));
  Activate();
  QTest::keySequence(&Top(), QKeySequence("Ctrl+L"));
  QApplication::processEvents();
  EXPECT_EQ(pictures().size(), 1u);
  pictures()[0]->close();
}

TEST_F(ProgramMenu, AnalyseASoundOpensItsDialog) {
  const auto seen = ModalsOpenedBy([&] { Entry(0, "Anal&ysér en lyd…").trigger(); });
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].title, "Analysér en lyd");
}

TEST_F(ProgramMenu, HelpEntriesShowTheKeysAndWhatTheProgramIs) {
  const auto keys = ModalsOpenedBy([&] { Entry(1, "&Tastatur").trigger(); });
  ASSERT_EQ(keys.size(), 1u);
  EXPECT_EQ(keys[0].title, "Tastatur");
  EXPECT_EQ(keys[0].text.toStdString(), KeyboardHelpText());
  const auto about = ModalsOpenedBy([&] { Entry(1, "&Om Klangvirke").trigger(); });
  ASSERT_EQ(about.size(), 1u);
  EXPECT_EQ(about[0].title, "Om Klangvirke");
  EXPECT_EQ(about[0].text.toStdString(), AboutText());
}

// The keys box names every shortcut of the menu, as the Danish menu shows
// it with Qt's Danish texts ("Ctrl+Skift+S").
TEST_F(ProgramMenu, TheKeysBoxNamesEveryShortcutAndTheVersionIsInTheAboutBox) {
  QTranslator danishQt;
  ASSERT_TRUE(danishQt.load(QLocale(QLocale::Danish), QStringLiteral("qtbase"), QStringLiteral("_"),
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
  QCoreApplication::installTranslator(&danishQt);
  const std::string keys = KeyboardHelpText();
  for (QAction* entry : Menu(0).actions()) {
    if (!entry->shortcut().isEmpty()) {
      const QString line = entry->shortcut().toString(QKeySequence::NativeText) + ": " +
                           entry->text().remove('&').remove(QChar(0x2026));
      EXPECT_NE(keys.find(line.toStdString()), std::string::npos) << line.toStdString();
    }
  }
  EXPECT_NE(keys.find("Ctrl+Skift+S"), std::string::npos) << "the key is Skift in Danish";
  for (const char* key : {"F10", "Alt+F", "Alt+H", "Tab", "Skift+Tab", "Page Up", "Home"}) {
    EXPECT_NE(keys.find(key), std::string::npos) << key;
  }
  const std::string about = AboutText();
  std::string firstLine = "Klangvirke ";
  firstLine.append(kVersion).append("\n");
  EXPECT_EQ(about.rfind(firstLine, 0), 0u) << about;
  EXPECT_NE(about.find("GPL-3.0-or-later"), std::string::npos);
}

// While a value is typed the menus, their shortcuts and F10 do nothing;
// closing the value entry gives them back with the window's choices.
TEST_F(ProgramMenu, LockedWhileAValueIsTyped) {
  EXPECT_FALSE(AllLocked());
  form.LbSek.UserClick();
  ASSERT_TRUE(form.PlAngivVaerdi.Visible());
  ASSERT_FALSE(form.BtReset.Enabled());
  EXPECT_TRUE(AllLocked());
  EXPECT_TRUE(ModalsOpenedBy([&] { QTest::keySequence(&Top(), QKeySequence("Ctrl+S")); }).empty());
  Key(Qt::Key_F10);
  platform::testing::ProcessEventsFor(50);
  EXPECT_FALSE(Menu(0).isVisible());

  form.EdNySinCos.SetText("1000");
  form.BtLukNySinCos.UserClick();
  ASSERT_FALSE(form.PlAngivVaerdi.Visible());
  EXPECT_FALSE(AllLocked());
  EXPECT_EQ(ModalsOpenedBy([&] { QTest::keySequence(&Top(), QKeySequence("Ctrl+S")); }).size(), 1u);
}

// The LYD sequence locks the choices around the sound; the menus follow it
// there and back.
TEST_F(ProgramMenu, LockedWhileASoundPlays) {
  std::vector<bool> lockedAtSound;
  form.Button1.UserClick();
  ASSERT_TRUE(ProcessEventsUntil(
      [&] {
        if (!sound.Played().empty() && lockedAtSound.empty()) {
          lockedAtSound.push_back(AllLocked());
        }
        return form.Play.Step >= 11;
      },
      5000));
  ASSERT_EQ(lockedAtSound.size(), 1u);
  EXPECT_TRUE(lockedAtSound[0]);
  EXPECT_FALSE(AllLocked());
}

TEST_F(ProgramMenu, AScreenReaderReadsTheMenusAndTheirState) {
  QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(&Bar());
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->role(), QAccessible::MenuBar);
  ASSERT_EQ(bar->childCount(), 2);
  EXPECT_EQ(bar->child(0)->text(QAccessible::Name), "Filer");
  EXPECT_EQ(bar->child(1)->text(QAccessible::Name), "Hjælp");
  QAccessibleInterface* filer = QAccessible::queryAccessibleInterface(&Menu(0));
  ASSERT_NE(filer, nullptr);
  EXPECT_EQ(filer->role(), QAccessible::PopupMenu);
  ASSERT_EQ(filer->childCount(), 7);
  EXPECT_EQ(filer->child(0)->text(QAccessible::Name), "Åbn lektion…");
  EXPECT_EQ(filer->child(2)->text(QAccessible::Name), "Gem lyd…");
  EXPECT_EQ(filer->child(2)->role(), QAccessible::MenuItem);
  EXPECT_FALSE(bar->child(0)->state().disabled);
  form.LbSek.UserClick();
  EXPECT_TRUE(bar->child(0)->state().disabled);
  EXPECT_TRUE(filer->child(2)->state().disabled);
}

}  // namespace
}  // namespace klangvirke
