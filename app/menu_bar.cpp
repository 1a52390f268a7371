#include "app/menu_bar.h"

#include <QAction>
#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QShortcut>

namespace klangvirke {
namespace {

// A null caption stands for a separator, whose other fields are not read. An empty shortcut leaves
// the entry without one.
struct MenuEntry {
  const char* caption;  // with & before the mnemonic letter
  QKeySequence shortcut;
  std::function<void()> MenuCommands::*command;
};

// Keeps the menus locked while the witness is disabled.
class MenuLock final : public QObject {
 public:
  // The menu bar is the QObject parent and deletes the lock with itself. Applying the state here
  // covers a witness that is already disabled, for which no change event would come.
  MenuLock(QMenuBar& menuBar, QWidget& witness) : QObject(&menuBar), menuBar_(menuBar) {
    witness.installEventFilter(this);
    Apply(witness.isEnabled());
  }

 protected:
  // The cast holds because the filter is installed on the witness alone. Qt sends EnabledChange
  // after the state has changed, so isEnabled() gives the new value. Returning false lets the
  // witness handle its own event as usual.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::EnabledChange) {
      Apply(static_cast<QWidget*>(watched)->isEnabled());
    }
    return false;
  }

 private:
  void Apply(bool enabled) {
    for (QAction* title : menuBar_.actions()) {
      title->setEnabled(enabled);
      QMenu* menu = title->menu();
      if (menu == nullptr) {
        continue;
      }
      // A menu that is open when the lock falls would otherwise stay on the screen.
      if (!enabled) {
        menu->hide();
      }
      // Entries are switched one by one, so that their shortcuts follow the lock too. Unlocking
      // enables every entry, so one disabled for another reason would not stay disabled.
      for (QAction* entry : menu->actions()) {
        entry->setEnabled(enabled);
      }
    }
  }

  QMenuBar& menuBar_;
};

// Right and Left in an open menu go on to the next menu with its first entry
// chosen, however the menu was opened: Qt chooses none there unless Alt
// opened the first one, and the focus, which a screen reader follows, would
// be left on the window meanwhile.
class MenuSteps final : public QObject {
 public:
  explicit MenuSteps(QMenuBar& menuBar) : QObject(&menuBar), menuBar_(menuBar) {
    for (QAction* title : menuBar.actions()) {
      if (title->menu() != nullptr) {
        title->menu()->installEventFilter(this);
      }
    }
  }

  static void Open(QMenuBar& menuBar, QAction& title) {
    menuBar.setActiveAction(&title);
    if (QMenu* menu = title.menu()) {
      for (QAction* entry : menu->actions()) {
        if (!entry->isSeparator() && entry->isEnabled()) {
          menu->setActiveAction(entry);
          break;
        }
      }
    }
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* menu = qobject_cast<QMenu*>(watched);
    if (menu == nullptr || event->type() != QEvent::KeyPress) {
      return false;
    }
    const int key = static_cast<QKeyEvent*>(event)->key();
    const bool right = key == Qt::Key_Right;
    if ((!right && key != Qt::Key_Left) ||
        (menu->activeAction() != nullptr && menu->activeAction()->menu() != nullptr)) {
      return false;
    }
    const QList<QAction*> titles = menuBar_.actions();
    const auto count = static_cast<int>(titles.size());
    const int at = static_cast<int>(titles.indexOf(menu->menuAction()));
    for (int step = 1; at >= 0 && step < count; ++step) {
      QAction* next = titles[((at + (right ? step : -step)) % count + count) % count];
      if (next->isEnabled() && next->menu() != nullptr) {
        Open(menuBar_, *next);
        return true;
      }
    }
    return false;
  }

 private:
  QMenuBar& menuBar_;
};

// The menus' captions marked KLANGVIRKE_TEXT are looked up under this context.
constexpr const char* kTextContext = "Menu";

QString Caption(const platform::Texts& texts, const char* source) {
  return QString::fromStdString(texts.Translate(kTextContext, source));
}

void AddMenu(QMenuBar& menuBar, const char* title, std::initializer_list<MenuEntry> entries,
             const MenuCommands& commands, const platform::Texts& texts) {
  QMenu* menu = menuBar.addMenu(Caption(texts, title));
  for (const MenuEntry& entry : entries) {
    // This test has to come first: a separator's command is a null member pointer, which must not
    // be applied to commands.
    if (entry.caption == nullptr) {
      menu->addSeparator();
      continue;
    }
    QAction* action = menu->addAction(Caption(texts, entry.caption));
    action->setShortcut(entry.shortcut);
    // The lambda holds its own copy of the std::function, so commands may be a local of the
    // caller, but whatever the function refers to must live on. An empty function would throw when
    // its entry is chosen.
    QObject::connect(action, &QAction::triggered, &menuBar,
                     [command = commands.*entry.command] { command(); });
  }
}

}  // namespace

void BuildMenuBar(QMenuBar& menuBar, QWidget& window, const MenuCommands& commands,
                  QWidget& lockWitness, const platform::Texts& texts) {
  AddMenu(menuBar, KLANGVIRKE_TEXT("Menu", "&Filer"),
          {{KLANGVIRKE_TEXT("Menu", "&Åbn lektion…"), QKeySequence(Qt::CTRL | Qt::Key_O),
            &MenuCommands::openLesson},
           {KLANGVIRKE_TEXT("Menu", "&Gem lektion…"),
            QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), &MenuCommands::saveLesson},
           {KLANGVIRKE_TEXT("Menu", "Gem &lyd…"), QKeySequence(Qt::CTRL | Qt::Key_S),
            &MenuCommands::saveSound},
           {KLANGVIRKE_TEXT("Menu", "Lyd&billede"), QKeySequence(Qt::CTRL | Qt::Key_L),
            &MenuCommands::showSoundPicture},
           {KLANGVIRKE_TEXT("Menu", "Anal&ysér en lyd…"), {}, &MenuCommands::analyseSound},
           {nullptr, {}, nullptr},
           {KLANGVIRKE_TEXT("Menu", "&Afslut"), QKeySequence(Qt::CTRL | Qt::Key_Q),
            &MenuCommands::quit}},
          commands, texts);
  AddMenu(menuBar, KLANGVIRKE_TEXT("Menu", "&Hjælp"),
          {{KLANGVIRKE_TEXT("Menu", "&Tastatur"), {}, &MenuCommands::showKeys},
           {KLANGVIRKE_TEXT("Menu", "&Om Klangvirke"), {}, &MenuCommands::showAbout}},
          commands, texts);
  new MenuLock(menuBar, lockWitness);
  new MenuSteps(menuBar);
  // F10 opens the first menu, as on other desktops' programs, with its
  // first entry chosen as Alt+F does, so that the focus is in the menu.
  auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), &window);
  QObject::connect(f10, &QShortcut::activated, &menuBar, [&menuBar] {
    QAction* first = menuBar.actions().value(0);
    if (first != nullptr && first->isEnabled()) {
      MenuSteps::Open(menuBar, *first);
    }
  });
}

}  // namespace klangvirke
