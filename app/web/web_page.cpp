// The Klangvirke window in a web page: the same window as on the desktop,
// on the headless control model with the web back end. The page calls the
// functions below with the user's actions (all of them through Asyncify,
// since any of them may play a sound or open a message box, and none while
// another runs); after each one the page is told what changed.
#include <emscripten.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/help_texts.h"
#include "app/save_sound.h"
#include "engine/lyd_sound.h"
#include "lesson/lesson.h"
#include "platform/accessible_value.h"
#include "platform/focus_order.h"
#include "platform/headless/keyboard.h"
#include "platform/headless/recording_surface.h"
#include "platform/headless/virtual_clock.h"
#include "platform/language.h"
#include "platform/program_texts.h"
#include "platform/web/web_json.h"
#include "platform/web/web_message_box.h"
#include "platform/web/web_sound_service.h"
#include "platform/web/web_window_host.h"
#include "window/form1.h"
#include "window/lesson_window.h"

// Offers the file at path for download under its own name, then forgets it.
EM_JS(void, klangvirke_page_download, (const char* path, const char* type),
      { Module["page"].download(UTF8ToString(path), UTF8ToString(type)); });

namespace klangvirke {
namespace {

using platform::JsonObject;
using platform::JsonString;

// The browser's languages ("da-DK", "en") as the desktop's LANGUAGE list.
std::string AsLanguageList(std::string languages) {
  for (char& c : languages) {
    if (c == '-') {
      c = '_';
    }
  }
  return languages;
}

// The language asked for in the address (?lang=), else the browser's first
// that the program has, as the desktop chooses from its locale.
std::string ChosenLanguage(const std::string& asked, const std::string& browserLanguages) {
  const std::vector<std::string> translated = platform::TranslatedLanguages();
  if (!asked.empty()) {
    if (const auto language = platform::NamedLanguage(asked, translated)) {
      return *language;
    }
  }
  const std::string list = AsLanguageList(browserLanguages);
  return platform::DesktopLanguage(
      [&list](const char* name) -> const char* {
        return std::string_view(name) == "LANGUAGE" ? list.c_str() : nullptr;
      },
      translated);
}

// The menus as the page shows them: titles and entries with their keys and
// the command each runs. A page is closed by the browser, so there is no
// Afslut.
std::string MenusJson(const platform::Texts& texts) {
  const auto entry = [&texts](const char* caption, const char* keys, const char* command) {
    return JsonObject()
        .Text("caption", texts.Translate("Menu", caption))
        .Text("keys", keys)
        .Text("command", command)
        .Done();
  };
  const auto menu = [&texts](const char* title, const std::string& entries) {
    return JsonObject()
        .Text("title", texts.Translate("Menu", title))
        .Raw("entries", "[" + entries + "]")
        .Done();
  };
  return "[" +
         menu(KLANGVIRKE_TEXT("Menu", "&Filer"),
              entry(KLANGVIRKE_TEXT("Menu", "&Åbn lektion…"), "Ctrl+O", "openLesson") + "," +
                  entry(KLANGVIRKE_TEXT("Menu", "&Gem lektion…"), "Ctrl+Shift+S", "saveLesson") +
                  "," + entry(KLANGVIRKE_TEXT("Menu", "Gem &lyd…"), "Ctrl+S", "saveSound")) +
         "," +
         menu(KLANGVIRKE_TEXT("Menu", "&Hjælp"),
              entry(KLANGVIRKE_TEXT("Menu", "&Tastatur"), "", "showKeys") + "," +
                  entry(KLANGVIRKE_TEXT("Menu", "&Om Klangvirke"), "", "showAbout")) +
         "]";
}

class Page {
 public:
  Page(const std::string& language)
      : language_(language),
        texts_(platform::ProgramTexts(language)),
        form_(FormServices{messages_, sound_, language == "da" ? "," : ".", *texts_}),
        clock_(form_.Form1),
        surface_(std::max(0, form_.Form1.ClientWidth()), std::max(0, form_.Form1.ClientHeight()),
                 form_.Form1.GetColor()),
        keyboard_(form_.Form1),
        host_(form_.Form1, surface_) {
    sound_.AttachClock(clock_);
    sound_.SetBeforeWait(&Page::ShowNow, this);
    messages_.SetBeforeWait(&Page::ShowNow, this);
    host_.PageState = [this] { return PageState(); };
    form_.FormCreate();
  }

  TForm1& Form() { return form_; }
  platform::VirtualClock& Clock() { return clock_; }
  platform::Keyboard& Keys() { return keyboard_; }
  void Show() { host_.Flush(); }
  void SetPixelRatio(double ratio) { host_.SetPixelRatio(ratio); }
  const platform::Texts& Texts() const { return *texts_; }
  platform::MessageBox& Messages() { return messages_; }

  platform::Control* Find(const std::string& name) {
    return name == form_.Form1.Name() ? &form_.Form1 : form_.Form1.Find(name);
  }

  void ShowBox(const char* title, const std::string& text) {
    platform::WebMessageBox box(texts_->Translate("Menu", title));
    box.SetBeforeWait(&Page::ShowNow, this);
    box.Show(text);
  }

 private:
  static void ShowNow(void* page) { static_cast<Page*>(page)->Show(); }

  std::string PageState() const {
    // The Reset button is in the choice lock's set and nothing else
    // disables it: the menus are locked exactly when it is.
    return JsonObject()
        .Text("language", language_)
        .Text("title", "Klangvirke")
        .Flag("menusLocked", !form_.BtReset.Enabled())
        .Raw("menus", MenusJson(*texts_))
        .Done();
  }

  std::string language_;
  std::unique_ptr<platform::Texts> texts_;
  platform::WebMessageBox messages_;
  platform::WebSoundService sound_;
  TForm1 form_;
  platform::VirtualClock clock_;
  platform::RecordingSurface surface_;
  platform::Keyboard keyboard_;
  platform::WebWindowHost host_;
};

Page* page = nullptr;

// Runs an action of the user's and shows what it changed.
template <typename Action>
void Act(Action action) {
  if (page != nullptr) {
    action(*page);
    page->Show();
  }
}

void OfferDownload(const std::string& path, const char* type) {
  klangvirke_page_download(path.c_str(), type);
  std::remove(path.c_str());
}

}  // namespace
}  // namespace klangvirke

using klangvirke::Act;
using klangvirke::Page;

extern "C" {

// Makes the window, in the language asked for (may be empty) or else the
// first of the browser's that the program has, for a page at the device
// pixel ratio ratio; returns that language.
EMSCRIPTEN_KEEPALIVE const char* klangvirke_start(const char* asked, const char* browserLanguages,
                                                  double ratio) {
  static std::string language;
  language = klangvirke::ChosenLanguage(asked, browserLanguages);
  static Page page(language);
  klangvirke::page = &page;
  // The focus frame shows from the start, on the first control of the Tab
  // chain, as in the desktop's window.
  klangvirke::platform::FocusFirstInTabChain(page.Form().Form1);
  page.SetPixelRatio(ratio);
  page.Show();
  return language.c_str();
}

EMSCRIPTEN_KEEPALIVE void klangvirke_click(const char* name) {
  Act([name](Page& page) {
    if (auto* control = page.Find(name)) {
      klangvirke::platform::FocusAndClick(page.Form().Form1, *control);
    }
  });
}

EMSCRIPTEN_KEEPALIVE void klangvirke_hover(const char* name) {
  Act([name](Page& page) {
    if (auto* control = page.Find(name)) {
      control->UserMouseMove();
    }
  });
}

// The user set a scroll bar to number, in the units the window shows.
EMSCRIPTEN_KEEPALIVE void klangvirke_set_value(const char* name, double number) {
  Act([name, number](Page& page) {
    if (auto* bar = dynamic_cast<klangvirke::platform::ScrollBar*>(page.Find(name))) {
      klangvirke::platform::UserSetAccessibleNumber(*bar, number);
    }
  });
}

// A key by its name ("Tab", "Shift+Tab", "Ctrl+A"); false for a name that
// is no key of the window's.
EMSCRIPTEN_KEEPALIVE int klangvirke_key(const char* name) {
  const auto key = klangvirke::platform::KeyNamed(name);
  if (!key) {
    return 0;
  }
  Act([key](Page& page) { page.Keys().Press(*key); });
  return 1;
}

EMSCRIPTEN_KEEPALIVE void klangvirke_type(const char* text) {
  Act([text](Page& page) { page.Keys().Type(text); });
}

// The focus the user gave a control with the mouse or a screen reader.
EMSCRIPTEN_KEEPALIVE void klangvirke_focus(const char* name) {
  Act([name](Page& page) {
    if (auto* control = page.Find(name)) {
      page.Form().Form1.SetFocus(control);
    }
  });
}

// The page's device pixel ratio changed (the browser's zoom, another
// screen): the drawing is shown again at the new one.
EMSCRIPTEN_KEEPALIVE void klangvirke_set_pixel_ratio(double ratio) {
  Act([ratio](Page& page) { page.SetPixelRatio(ratio); });
}

// ms milliseconds of real time have passed; due timers tick.
EMSCRIPTEN_KEEPALIVE void klangvirke_advance(int ms) {
  Act([ms](Page& page) { page.Clock().Advance(ms); });
}

// A menu entry chosen, by its command. For "openLesson", 1 when the page
// is to ask for the file (the window can open a lesson now).
EMSCRIPTEN_KEEPALIVE int klangvirke_menu(const char* command) {
  const std::string chosen = command;
  int askForFile = 0;
  Act([&](Page& page) {
    using namespace klangvirke;
    TForm1& form = page.Form();
    if (!form.BtReset.Enabled()) {
      return;
    }
    if (chosen == "openLesson") {
      if (const auto busy = LessonBusyMessage(form, LessonAction::Open)) {
        page.Messages().Show(*busy);
      } else {
        askForFile = 1;
      }
    } else if (chosen == "saveLesson") {
      if (const auto busy = LessonBusyMessage(form, LessonAction::Save)) {
        page.Messages().Show(*busy);
        return;
      }
      const std::string path = page.Texts().Translate(
          "LessonDialogs", KLANGVIRKE_TEXT("LessonDialogs", "lektion.klangvirke"));
      if (SaveLesson(form, path)) {
        OfferDownload(path, "application/x-klangvirke");
      }
    } else if (chosen == "saveSound") {
      const std::string path = ProposedSoundFileName(form.Settings);
      if (const auto problem = SaveLydSound(form.Settings, path, page.Texts())) {
        page.Messages().Show(*problem);
      } else {
        OfferDownload(path, "audio/wav");
      }
    } else if (chosen == "showKeys") {
      page.ShowBox(KLANGVIRKE_TEXT("Menu", "Tastatur"), KeyboardHelpText(page.Texts()));
    } else if (chosen == "showAbout") {
      page.ShowBox(KLANGVIRKE_TEXT("Menu", "Om Klangvirke"), AboutText(page.Texts()));
    }
  });
  return askForFile;
}

// Opens the lesson the page has put at path (chosen or dropped), when the
// window can open one now.
EMSCRIPTEN_KEEPALIVE void klangvirke_open_lesson(const char* path) {
  Act([path](Page& page) {
    using namespace klangvirke;
    if (const auto busy = LessonBusyMessage(page.Form(), LessonAction::Open)) {
      page.Messages().Show(*busy);
    } else {
      OpenLesson(page.Form(), path);
    }
    std::remove(path);
  });
}

// For the page's benchmark: the milliseconds one build of the image that
// LYD would play for the settings now takes, the best of runs.
EMSCRIPTEN_KEEPALIVE double klangvirke_time_sound_build(int runs) {
  if (klangvirke::page == nullptr) {
    return -1;
  }
  const klangvirke::LydSound sound = klangvirke::LydSoundFor(klangvirke::page->Form().Settings);
  double best = -1;
  for (int run = 0; run < runs; ++run) {
    const double start = emscripten_get_now();
    const auto image = klangvirke::ImageToPlay(sound.settings, sound.args);
    const double took = emscripten_get_now() - start;
    if (std::holds_alternative<klangvirke::WaveImage>(image) && (best < 0 || took < best)) {
      best = took;
    }
  }
  return best;
}

}  // extern "C"

int main() {
  return 0;
}
