#include "platform/qt/qt_texts.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>

namespace klangvirke::platform {
namespace {

// Where the built translations lie among the program's resources.
const QString kTranslationsFolder = QStringLiteral(":/klangvirke/translations");
const QString kPrefix = QStringLiteral("klangvirke_");
const QString kSuffix = QStringLiteral(".qm");

QString TranslationFile(const std::string& language) {
  return kTranslationsFolder + "/" + kPrefix + QString::fromStdString(language) + kSuffix;
}

}  // namespace

std::vector<std::string> TranslatedLanguages() {
  std::vector<std::string> languages;
  const QStringList files = QDir(kTranslationsFolder).entryList({kPrefix + "*" + kSuffix});
  for (const QString& file : files) {
    languages.push_back(
        file.mid(kPrefix.size(), file.size() - kPrefix.size() - kSuffix.size()).toStdString());
  }
  return languages;
}

std::unique_ptr<Texts> ProgramTexts(const std::string& language) {
  return std::make_unique<QtTexts>(language);
}

QtTexts::QtTexts(const std::string& language) : language_(kSourceLanguage) {
  if (language != kSourceLanguage && translator_.load(TranslationFile(language))) {
    language_ = language;
  }
}

std::string QtTexts::Translate(const char* context, const char* source) const {
  const QString translation = translator_.translate(context, source);
  return translation.isEmpty() ? std::string(source) : translation.toStdString();
}

bool InstallQtTranslations(QCoreApplication& app, const std::string& language) {
  auto* qtbase = new QTranslator(&app);
  const bool loaded =
      qtbase->load(QLocale(QString::fromStdString(language)), QStringLiteral("qtbase"),
                   QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  if (!loaded) {
    delete qtbase;
    return false;
  }
  return QCoreApplication::installTranslator(qtbase);
}

}  // namespace klangvirke::platform
