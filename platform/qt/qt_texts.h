// The program's texts through Qt's translation system: the translations
// built from translations/klangvirke_<language>.ts are part of the program
// (as Qt resources), and Qt's own texts (file dialogs, message box buttons)
// come from the translations Qt installs. Needs Qt Core only, so that the
// headless klangvirke-script speaks the same languages as the window.
#pragma once

#include <QString>
#include <QTranslator>
#include <memory>
#include <string>
#include <vector>

#include "platform/language.h"
#include "platform/program_texts.h"
#include "platform/texts.h"

class QCoreApplication;

namespace klangvirke::platform {

// Where the program's own translations lie, among its resources.
QString BuiltInTranslations();

// The languages folder has a translation for (klangvirke_<language>.qm),
// besides Danish.
std::vector<std::string> TranslatedLanguages(const QString& folder);

// The English name of a language, for the help texts: "Danish",
// "Portuguese, Brazil".
std::string LanguageName(const std::string& language);

class QtTexts final : public Texts {
 public:
  // The texts of language from the translations in folder: a text its own
  // translation leaves out comes from the translation for its language
  // without the region, then from the English one. Danish for Danish; a
  // language folder has no translation for speaks English.
  explicit QtTexts(const std::string& language, const QString& folder = BuiltInTranslations());

  using Texts::Translate;
  std::string Translate(const char* context, const char* source) const override;

  // The language whose translation was loaded first ("da" when none was).
  const std::string& Language() const { return language_; }

  // Whether the translation of language itself (not a fallback) has source.
  bool TranslatesItself(const char* context, const char* source) const;

 private:
  std::vector<std::unique_ptr<QTranslator>> chain_;
  std::string language_;
};

// Installs Qt's own translations of language in app (qtbase_<language> from
// Qt's translations folder), so that Qt's dialogs speak the program's
// language. False when Qt has none for it.
bool InstallQtTranslations(QCoreApplication& app, const std::string& language);

}  // namespace klangvirke::platform
