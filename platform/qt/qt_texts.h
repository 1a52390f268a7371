// The program's texts through Qt's translation system: the translations
// built from translations/klangvirke_<language>.ts are part of the program
// (as Qt resources), and Qt's own texts (file dialogs, message box buttons)
// come from the translations Qt installs. Needs Qt Core only, so that the
// headless klangvirke-script speaks the same languages as the window.
#pragma once

#include <QTranslator>
#include <memory>
#include <string>
#include <vector>

#include "platform/language.h"
#include "platform/program_texts.h"
#include "platform/texts.h"

class QCoreApplication;

namespace klangvirke::platform {

class QtTexts final : public Texts {
 public:
  // The texts of language; Danish ones for Danish and for a language the
  // program has no translation for.
  explicit QtTexts(const std::string& language);

  using Texts::Translate;
  std::string Translate(const char* context, const char* source) const override;

  // The language whose translation was loaded ("da" when none was).
  const std::string& Language() const { return language_; }

 private:
  QTranslator translator_;
  std::string language_;
};

// Installs Qt's own translations of language in app (qtbase_<language> from
// Qt's translations folder), so that Qt's dialogs speak the program's
// language. False when Qt has none for it.
bool InstallQtTranslations(QCoreApplication& app, const std::string& language);

}  // namespace klangvirke::platform
