/*
 * Walks the system's UI languages in order and stops at English or at the first one whose program
 * catalogue loads.
 */
#include "ui/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

namespace {

// A catalogue of the resources; false when there is none for the language.
bool Install(QCoreApplication& app, const QString& name, const QString& folder) {
  // The unique_ptr deletes a translator that fails to load; after release the application, its
  // parent, owns it.
  auto translator = std::make_unique<QTranslator>(&app);
  if (!translator->load(name, folder)) return false;
  QCoreApplication::installTranslator(translator.release());
  return true;
}

}  // namespace

void LoadTranslations(QCoreApplication& app) {
  Q_INIT_RESOURCE(gaseos_ui_translations);
  for (const QString& wanted : QLocale::system().uiLanguages()) {
    // The region is dropped, so de_AT looks for gaseos_de.
    const QLocale::Language language = QLocale(wanted).language();
    if (language == QLocale::English) return;
    const QString code = QLocale::languageToCode(language);
    if (!Install(app, QStringLiteral("gaseos_") + code, QStringLiteral(":/i18n"))) continue;
    Install(app, QStringLiteral("qtbase_") + code,
            QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    return;
  }
}
