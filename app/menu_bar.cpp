#include "app/menu_bar.h"

#include <QAction>
#include <QEvent>
#include <QKeySequence>
#include <QMenu>
#include <QShortcut>

namespace klangvirke {
namespace {

struct MenuEntry {
  const char* caption;  // with & before the mnemonic letter
  QKeySequence shortcut;
  std::function<void()> MenuCommands::*command;
};

// Keeps the menus locked while the witness is disabled.
class MenuLock final : public QObject {
 public:
  MenuLock(QMenuBar& menuBar, QWidget& witness) : QObject(&menuBar), menuBar_(menuBar) {
    witness.installEventFilter(this);
    Apply(witness.isEnabled());
  }

 protected:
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
      if (!enabled) {
        menu->hide();
      }
      for (QAction* entry : menu->actions()) {
        entry->setEnabled(enabled);
      }
    }
  }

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
    if (entry.caption == nullptr) {
      menu->addSeparator();
      continue;
    }
    QAction* action = menu->addAction(Caption(texts, entry.caption));
    action->setShortcut(entry.shortcut);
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
  // F10 opens the first menu, as on other desktops' programs.
  auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), &window);
  QObject::connect(f10, &QShortcut::activated, &menuBar, [&menuBar] {
    QAction* first = menuBar.actions().value(0);
    if (first != nullptr && first->isEnabled()) {
      menuBar.setActiveAction(first);
    }
  });
}

}  // namespace klangvirke
