/*
 * Finds translation files by their names in a folder, loads those a language needs into a chain of
 * translators and answers each text from that chain. A QtTexts builds its chain once, in the
 * constructor; Translate then walks it from the front, so the order of loading is the order of
 * preference, and the source text is the last resort. Qt's own dialog texts go another way:
 * InstallQtTranslations hands them to the application, outside the chain.
 */
#include "platform/qt/qt_texts.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <algorithm>

namespace klangvirke::platform {
namespace {

const QString kPrefix = QStringLiteral("klangvirke_");
const QString kSuffix = QStringLiteral(".qm");

QString TranslationFile(const QString& folder, const std::string& language) {
  return folder + "/" + kPrefix + QString::fromStdString(language) + kSuffix;
}

}  // namespace

QString BuiltInTranslations() {
  return QStringLiteral(":/klangvirke/translations");
}

std::vector<std::string> TranslatedLanguages(const QString& folder) {
  std::vector<std::string> languages;
  // Matched by hand, as the name filter klangvirke_*.qm would match them:
  // a wildcard filter is made into a regular expression, which costs more
  // at the start than the folder's few names do.
  const QStringList files = QDir(folder).entryList(QDir::Files);
  for (const QString& file : files) {
    if (!file.startsWith(kPrefix, Qt::CaseInsensitive) ||
        !file.endsWith(kSuffix, Qt::CaseInsensitive)) {
      continue;
    }
    // The language is what stands between prefix and suffix: of the 19 characters in
    // klangvirke_pt_BR.qm, 11 and 3 go, which leaves pt_BR.
    languages.push_back(
        file.mid(kPrefix.size(), file.size() - kPrefix.size() - kSuffix.size()).toStdString());
  }
  return languages;
}

std::vector<std::string> TranslatedLanguages() {
  return TranslatedLanguages(BuiltInTranslations());
}

std::unique_ptr<Texts> ProgramTexts(const std::string& language) {
  return std::make_unique<QtTexts>(language);
}

std::string LanguageName(const std::string& language) {
  const QLocale locale(QString::fromStdString(language));
  // QLocale turns a code it does not know into the C locale; such a code is shown as it is.
  if (locale.language() == QLocale::C) {
    return language;
  }
  QString name = QLocale::languageToString(locale.language());
  // The code decides whether a territory is named, as QLocale fills one in even for a plain pt.
  if (language.find('_') != std::string::npos) {
    name += ", " + QLocale::territoryToString(locale.territory());
  }
  return name.toStdString();
}

std::string NamedLanguageList(const std::vector<std::string>& available) {
  std::string named;
  // The added separator ends the last code too: in "da, en, " the loop cuts at 2 and 6, and the
  // search from 8 ends it.
  const std::string codes = LanguageList(available) + ", ";
  for (std::size_t from = 0, to = 0; (to = codes.find(", ", from)) != std::string::npos;
       from = to + 2) {
    const std::string code = codes.substr(from, to - from);
    named += (named.empty() ? "" : ", ") + code + " (" + LanguageName(code) + ")";
  }
  return named;
}

QtTexts::QtTexts(const std::string& language, const QString& folder) : language_(kSourceLanguage) {
  // With an empty chain Translate returns each source text unchanged.
  if (language == kSourceLanguage || language.empty()) {
    return;
  }
  // The English one that everything falls back to is the program's own
  // unless folder has one.
  const std::vector<std::string> inFolder = TranslatedLanguages(folder);
  std::vector<std::string> available = inFolder;
  available.emplace_back(kFallbackLanguage);
  for (const std::string& code : TranslationChain(language, available)) {
    const bool own = std::find(inFolder.begin(), inFolder.end(), code) != inFolder.end();
    auto translator = std::make_unique<QTranslator>();
    if (translator->load(TranslationFile(own ? folder : BuiltInTranslations(), code))) {
      // A file that fails to load is skipped, so language_ names the first one that did load.
      if (chain_.empty()) {
        language_ = code;
      }
      chain_.push_back(std::move(translator));
    }
  }
}

std::string QtTexts::Translate(const char* context, const char* source) const {
  for (const auto& translator : chain_) {
    const QString translation = translator->translate(context, source);
    if (!translation.isEmpty()) {
      return translation.toStdString();
    }
  }
  return source;
}

bool QtTexts::TranslatesItself(const char* context, const char* source) const {
  // Only the front of the chain is asked, the translation Language() names; a text found further
  // back counts as missing.
  return !chain_.empty() && !chain_.front()->translate(context, source).isEmpty();
}

bool InstallQtTranslations(QCoreApplication& app, const std::string& language) {
  auto* qtbase = new QTranslator(&app);
  const bool loaded =
      qtbase->load(QLocale(QString::fromStdString(language)), QStringLiteral("qtbase"),
                   QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  if (!loaded) {
    // The application would otherwise keep the unused translator as its child until it ends.
    delete qtbase;
    return false;
  }
  return QCoreApplication::installTranslator(qtbase);
}

}  // namespace klangvirke::platform
