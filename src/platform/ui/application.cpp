#include "platform/ui/application.h"

#include <QFontDatabase>
#include <QLibraryInfo>
#include <QTranslator>

#include "platform/ui/wiring.h"

namespace {

void SubstituteMissingFonts() {
  for (const auto* family : {"Arial", "Tahoma", "Microsoft Sans Serif"}) {
    if (!QFontDatabase::hasFamily(family)) QFont::insertSubstitution(family, "Liberation Sans");
  }
}

}  // namespace

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
  setQuitOnLastWindowClosed(false);
  QLocale::setDefault(QLocale{QLocale::Latvian, QLocale::Latvia});
  auto* standardTexts = new QTranslator{this};
  if (standardTexts->load("qtbase_lv", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    installTranslator(standardTexts);
  }
  SubstituteMissingFonts();
  setFont(QFont{QStringList{"Microsoft Sans Serif", "Liberation Sans"}, 9});
}

bool Application::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    Guarded([] { throw; });
    return true;
  }
}
