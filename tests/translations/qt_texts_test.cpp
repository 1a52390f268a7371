// The translations built into the program, Qt's own translations, and the
// English window: every text a person meets is English there.
#include "platform/qt/qt_texts.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/help_texts.h"
#include "help/help_topics.h"
#include "lesson/english_texts.h"
#include "support/headless_form.h"
#include "window/drawing_descriptions.h"
#include "window/lesson_window.h"

namespace klangvirke {
namespace {

using platform::QtTexts;

TEST(QtTexts, EnglishIsBuiltIn) {
  const std::vector<std::string> languages = platform::TranslatedLanguages();
  EXPECT_NE(std::find(languages.begin(), languages.end(), "en"), languages.end());
  EXPECT_EQ(std::find(languages.begin(), languages.end(), "da"), languages.end())
      << "Danish is the texts' own language, not a translation";
}

TEST(QtTexts, TranslateByContextAndFallBackToTheDanishText) {
  const QtTexts english("en");
  EXPECT_EQ(english.Language(), "en");
  EXPECT_EQ(english.Translate("Window", "Fløjte"), "Flute");
  EXPECT_EQ(english.Translate("Window", "Kurve nr %1", {"4"}), "Curve no. 4");
  // A text under a context it does not belong to, or never marked, stays.
  EXPECT_EQ(english.Translate("HelpTopics", "Fløjte"), "Fløjte");
  EXPECT_EQ(english.Translate("Window", "ikke en tekst"), "ikke en tekst");
}

TEST(QtTexts, DanishIsTheTextsThemselvesAndALanguageWithoutTranslationEnglish) {
  for (const char* language : {"da", ""}) {
    const QtTexts texts(language);
    EXPECT_EQ(texts.Language(), "da") << language;
    EXPECT_EQ(texts.Translate("Window", "Fløjte"), "Fløjte") << language;
  }
  const QtTexts swedish("sv");
  EXPECT_EQ(swedish.Language(), "en");
  EXPECT_EQ(swedish.Translate("Window", "Fløjte"), "Flute");
}

// The tests' own German translation, built beside the tests, translates a
// few captions and leaves the rest out (one of them as unfinished); the
// Austrian one only "Tilbage".
const QString kThird = QStringLiteral(KLANGVIRKE_THIRD_TRANSLATIONS);

TEST(ThirdLanguage, IsFoundInItsFolder) {
  std::vector<std::string> found = platform::TranslatedLanguages(kThird);
  std::sort(found.begin(), found.end());
  EXPECT_EQ(found, (std::vector<std::string>{"de", "de_AT"}));
}

// Only files named as translations count, whatever else the folder holds.
TEST(ThirdLanguage, OnlyTranslationFilesNameALanguage) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  for (const char* name : {"klangvirke_sv.qm", "klangvirke_nb_NO.qm", "klangvirke_fr.ts",
                           "andet_fi.qm", "klangvirke_is.qm.bak", "README", "klangvirke.qm"}) {
    QFile file(folder.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << name;
  }
  ASSERT_TRUE(QDir(folder.path()).mkdir("klangvirke_pl.qm"));
  std::vector<std::string> found = platform::TranslatedLanguages(folder.path());
  std::sort(found.begin(), found.end());
  EXPECT_EQ(found, (std::vector<std::string>{"nb_NO", "sv"}));
}

TEST(ThirdLanguage, WhatItLeavesOutComesInEnglish) {
  struct Case {
    const char* language;
    const char* source;
    const char* shown;
  };
  const Case cases[] = {
      {"de", "Fløjte", "Flöte"},      {"de", "Tilbage", "Zurück"},
      {"de", "Reset", "Reset"},       {"de", "Sinus-tone", "Sine tone"},
      {"de", "Violin", "Violin"},  // unfinished in the German translation
      {"de", "Klarinet", "Clarinet"}, {"de_AT", "Tilbage", "Retour"},
      {"de_AT", "Fløjte", "Flöte"},   {"de_AT", "Klarinet", "Clarinet"},
  };
  // The English translation lies among the program's own, not in the
  // tests' folder: the folder's languages fall back to the built-in one.
  for (const Case& c : cases) {
    const QtTexts texts(c.language, kThird);
    EXPECT_EQ(texts.Language(), c.language);
    EXPECT_EQ(texts.Translate("Window", c.source), c.shown) << c.language << " " << c.source;
  }
  EXPECT_TRUE(QtTexts("de_AT", kThird).TranslatesItself("Window", "Tilbage"));
  EXPECT_FALSE(QtTexts("de_AT", kThird).TranslatesItself("Window", "Fløjte"));
}

// The German window shows German where the translation has a text and
// English everywhere else: no control shows a Danish text that English
// changes.
TEST(ThirdLanguage, TheWindowMixesNoDanishIn) {
  const QtTexts german("de", kThird);
  const QtTexts english("en");
  testing::HeadlessForm inGerman(".", german);
  testing::HeadlessForm inEnglish(".", english);
  const std::set<std::string> germanTexts = {"ABSPIELEN", "Flöte",      "Klavier",
                                             "Trompete",  "Lautstärke", "Zurück"};
  std::set<std::string> germanSeen;
  const auto controls = inGerman.form.Form1.AllControls();
  const auto englishControls = inEnglish.form.Form1.AllControls();
  ASSERT_EQ(controls.size(), englishControls.size());
  for (std::size_t i = 0; i < controls.size(); ++i) {
    const std::string& caption = controls[i]->Caption();
    if (germanTexts.count(caption) != 0) {
      germanSeen.insert(caption);
    } else {
      EXPECT_EQ(caption, englishControls[i]->Caption()) << controls[i]->Name();
    }
  }
  EXPECT_EQ(germanSeen, germanTexts);
}

TEST(QtTranslations, DanishQtDialogsSpeakDanish) {
  ASSERT_TRUE(platform::InstallQtTranslations(*QCoreApplication::instance(), "da"))
      << "qtbase_da from qt6-translations-l10n";
  // The buttons of Qt's dialogs and message boxes.
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Annuller");
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Save"), "Gem");
  EXPECT_FALSE(platform::InstallQtTranslations(*QCoreApplication::instance(), "xx"));
}

// The source texts of the English translation that it turns into another
// text, read from the translation's source file.
std::set<std::string> ChangedSourceTexts() {
  QFile file(KLANGVIRKE_ENGLISH_TS);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << KLANGVIRKE_ENGLISH_TS;
  QXmlStreamReader xml(&file);
  std::set<std::string> changed;
  QString source;
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement() && xml.name() == QStringLiteral("source")) {
      source = xml.readElementText();
    } else if (xml.isStartElement() && xml.name() == QStringLiteral("translation")) {
      if (xml.readElementText() != source) {
        changed.insert(source.toStdString());
      }
    }
  }
  return changed;
}

// A translation keeps every place %1 .. %9 of its source text.
TEST(EnglishTranslation, KeepsThePlacesOfEverySourceText) {
  QFile file(KLANGVIRKE_ENGLISH_TS);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << KLANGVIRKE_ENGLISH_TS;
  QXmlStreamReader xml(&file);
  QString source;
  int translations = 0;
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement() && xml.name() == QStringLiteral("source")) {
      source = xml.readElementText();
    } else if (xml.isStartElement() && xml.name() == QStringLiteral("translation")) {
      const QString translation = xml.readElementText();
      ++translations;
      EXPECT_FALSE(translation.isEmpty()) << source.toStdString();
      for (int place = 1; place <= 9; ++place) {
        const QString mark = QStringLiteral("%") + QString::number(place);
        EXPECT_EQ(source.count(mark), translation.count(mark))
            << source.toStdString() << " -> " << translation.toStdString();
      }
    }
  }
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  EXPECT_GT(translations, 150);
}

// Collects what the window shows and says: every caption and accessible
// name, each time Look runs, and every message.
class EnglishWindow : public ::testing::Test {
 protected:
  void Look(const std::string& when) {
    for (const platform::Control* control : f.Form1.AllControls()) {
      // A caption in the "Symbol" font is a sign, not a word.
      if (control->GetFont().charset != platform::Charset::Symbol) {
        seen_.emplace_back(when + ", " + control->Name(), control->Caption());
      }
      seen_.emplace_back(when + ", " + control->Name() + " (name)", control->AccessibleName());
    }
    for (const platform::Figure& figure : DescribeDrawings(f)) {
      seen_.emplace_back(when + ", drawing", figure.name);
      seen_.emplace_back(when + ", drawing (description)", figure.description);
    }
  }

  void LookAtMessages(const std::string& when) {
    for (const std::string& message : window_.messages.Shown()) {
      seen_.emplace_back(when + ", message", message);
    }
    window_.messages.Clear();
  }

  // Opens the value-entry panel for a kind, tries a word and a number out
  // of every range, and closes it with a value it takes.
  void EnterValue(EntryKind kind, int index, int row, const std::string& good) {
    f.Entry.Kind = kind;
    f.Entry.Index = index;
    f.Entry.Row = row;
    f.BtAngivVaerdiClick();
    const std::string when = "entry of kind " + std::to_string(kind);
    Look(when);
    for (const char* typed : {"abc", "99999"}) {
      f.EdNySinCos.SetText(typed);
      f.BtLukNySinCosClick();
    }
    LookAtMessages(when);
    f.EdNySinCos.SetText(good);
    f.BtLukNySinCosClick();
  }

  const QtTexts english_{"en"};
  testing::HeadlessForm window_{".", english_};
  TForm1& f = window_.form;
  std::vector<std::pair<std::string, std::string>> seen_;
};

TEST_F(EnglishWindow, ShowsNoDanishText) {
  Look("start");
  for (const HelpTopicText& topic : HelpTopics()) {
    f.Help.TopicOpen.fill(true);
    f.Help.Topic = topic.number;
    f.BtHelpClick();
    Look("help topic " + std::to_string(topic.number));
  }
  f.RBFireTonerClick();
  f.RBFireToner.SetChecked(true);
  EnterValue(kSimpleLevel, 1, 0, "50");
  EnterValue(kToneFrequency, 2, 0, "300");
  EnterValue(kVibratoDepth, 0, 0, "1");
  EnterValue(kVibratoRate, 0, 0, "5");
  EnterValue(kToneLength, 0, 0, "1000");
  EnterValue(kToneStart, 0, 3, "100");
  f.Button2Click();  // the extended model
  Look("extended model");
  EnterValue(kSinCosLevel, 1, 1, "50");
  f.Button2Click();
  Look("simple model");
  // The vibrato curve cannot be stepped without vibrato.
  f.SBVibratoDybde.SetPosition(0);
  f.BtnSkiftVibratoFunkClick();
  LookAtMessages("vibrato curve");
  f.Button2Click();  // the waveform graph of the extended model
  f.SBVibratoDybde.SetPosition(10);
  f.SBVibratoFrekvens.SetPosition(5);
  Look("vibrato");
  f.Button2Click();
  // A lesson that cannot be read, one that is no JSON, and a lesson that
  // cannot be written.
  const std::string missing = "/nonexistent-folder/lesson.klangvirke";
  OpenLesson(f, missing);
  const std::string notJson = ::testing::TempDir() + "not-json.klangvirke";
  std::ofstream(notJson) << "{\"format\": \"klangvirke\",,}";
  OpenLesson(f, notJson);
  std::remove(notJson.c_str());
  // The reason names the key, which the translation must keep in its place.
  const std::string keyTwice = ::testing::TempDir() + "key-twice.klangvirke";
  std::ofstream(keyTwice) << "{\"format\": \"klangvirke\", \"tones\": 1, \"tones\": 2}";
  OpenLesson(f, keyTwice);
  std::remove(keyTwice.c_str());
  SaveLesson(f, missing);
  LookAtMessages("lessons");
  f.BtVisFormlerClick();
  Look("formula tutorial");
  SaveLesson(f, missing);  // not while the formulas are shown
  LookAtMessages("lesson in the tutorial");
  f.RbSJa.SetChecked(true);
  f.RbSIJa.SetChecked(true);
  Look("tutorial curve");

  const std::set<std::string> translated = ChangedSourceTexts();
  ASSERT_GT(translated.size(), 150u);
  int messages = 0;
  for (const auto& [where, text] : seen_) {
    messages += where.ends_with("message") ? 1 : 0;
    EXPECT_EQ(translated.count(text), 0u) << where << " shows the Danish \"" << text << "\"";
    for (const char* letter : {"æ", "ø", "å", "Æ", "Ø", "Å"}) {
      EXPECT_EQ(text.find(letter), std::string::npos) << where << ": \"" << text << "\"";
    }
  }
  EXPECT_GE(messages, 18) << "two refusals for each of seven kinds, the vibrato warning and "
                             "four about lessons";
}

// The language and the number settings are independent: an English window
// on a desktop with a decimal comma shows commas.
TEST(EnglishWindowNumbers, KeepTheDecimalSeparatorOfTheNumberSettings) {
  const QtTexts english("en");
  testing::HeadlessForm window(",", english);
  EXPECT_EQ(window.form.LblToneEn.Caption(), "440,0 Hz");
  EXPECT_EQ(window.form.Button1.Caption(), "PLAY");
}

TEST(EnglishHelpBoxes, AreEnglish) {
  const QtTexts english("en");
  for (const std::string& text : {KeyboardHelpText(english), AboutText(english)}) {
    for (const char* letter : {"æ", "ø", "å", "Æ", "Ø", "Å"}) {
      EXPECT_EQ(text.find(letter), std::string::npos) << text;
    }
  }
  EXPECT_NE(KeyboardHelpText(english).find("Ctrl+S: Save sound"), std::string::npos);
  EXPECT_EQ(KeyboardHelpText().rfind("Alle kontroller", 0), 0u);
}

TEST_F(EnglishWindow, SpeaksEnglishWhereTheTextsAreBuilt) {
  EXPECT_EQ(f.Button1.Caption(), "PLAY");
  EXPECT_EQ(f.LbIndhyldKurveNr.Caption(), "Curve no. 1");
  EXPECT_EQ(f.SBToneEn.AccessibleName(), "Tone 1, frequency");
  EXPECT_EQ(f.BtHelp3.AccessibleName(), "Help: Sample rate");
  EXPECT_EQ(f.Button2.Caption(), "SWITCH TO EXTENDED MODEL - with the waveform graph");
  f.Button2Click();
  EXPECT_EQ(f.Button2.Caption(), "SWITCH TO SIMPLE MODEL - with envelope and vibrato");
  f.Entry.Kind = kSinCosLevel;
  f.Entry.Index = 3;
  f.Entry.Row = 2;
  f.BtAngivVaerdiClick();
  EXPECT_EQ(f.LbAngivVaerdi2.Caption(), "typing a number between -100 and 100.");
  EXPECT_EQ(TutorialCurveText(12, english_), "composite tone with envelope and damped vibrato");
  EXPECT_EQ(TutorialCurveText(12), "sammensat tone med indhyldning og dæmpet vibrato");
  EXPECT_EQ(CurveShapeText(7, english_).substr(0, 7), "attack,");
}

// klangvirke-wav reads the lesson's English texts from a table made at
// build time; it holds what Qt reads from the same file.
TEST(EnglishTranslation, TheLessonTableWithoutQtHoldsWhatQtReads) {
  QFile file(KLANGVIRKE_ENGLISH_TS);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << KLANGVIRKE_ENGLISH_TS;
  QXmlStreamReader xml(&file);
  const QtTexts english("en");
  QString context;
  int compared = 0;
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement() && xml.name() == QStringLiteral("name")) {
      context = xml.readElementText();
    } else if (xml.isStartElement() && xml.name() == QStringLiteral("source") &&
               context == QStringLiteral("Lesson")) {
      const std::string source = xml.readElementText().toStdString();
      EXPECT_EQ(lesson::EnglishLessonTexts().Translate("Lesson", source.c_str()),
                english.Translate("Lesson", source.c_str()));
      ++compared;
    }
  }
  EXPECT_GT(compared, 20);
  // Other contexts are not in the table.
  EXPECT_EQ(lesson::EnglishLessonTexts().Translate("Window", "Fløjte"), "Fløjte");
}

}  // namespace
}  // namespace klangvirke
