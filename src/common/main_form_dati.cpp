#include "common/main_form_dati.h"

#include <QRegularExpression>

#include "common/error_log.h"
#include "common/system_settings.h"
#include "platform/seat/settings.h"
#include "platform/ui/messages.h"

TMainFormDati::TMainFormDati() : ServerAccount(LoadServerAccount()) {
  Q_ASSERT(!MainFormDati);
  MainFormDati = this;
  KeepFailureDetail = InsertErrorDB;
}

TMainFormDati::~TMainFormDati() {
  KeepFailureDetail = nullptr;
  MainFormDati = nullptr;
}

void TMainFormDati::open(const QString& path) {
  fdcPRECES.close();
  precesFree_.close();
  try {
    PRECES_DB.open(path, ServerAccount);
    LoadSystemSettings(*this);
  } catch (const Error& error) {
    throw Error{"Nevaru atvērt datu bāzi !!!" + MessageOf(error)};
  }
  try {
    fdcPRECES.open(path, ServerAccount);
  } catch (const Error& error) {
    throw Error{"Nevaru atvērt FireDAC konekciju datu bāzi !!!" + MessageOf(error)};
  }
  PrecesFreePath = PrecesFreePathOf(path);
}

Connection& TMainFormDati::dbPrecesFree() {
  if (!precesFree_.isOpen()) precesFree_.open(PrecesFreePath, ServerAccount);
  return precesFree_;
}

QString DefaultPrecesFreePath(const QString& mainPath) {
  static const QRegularExpression kFolderAndFile{R"(^(.*)([\\/])[^\\/]*[\\/][^\\/]*$)"};
  const auto match = kFolderAndFile.match(mainPath);
  const QString separator = match.hasMatch() ? match.captured(2) : "\\";
  return match.captured(1) + separator + "DBF_D" + separator + "PRECESFREE.GDB";
}

QString PrecesFreePathOf(const QString& mainPath) {
  const QString stored = Settings{"SarGen"}.text("Katalogs");
  return stored.isEmpty() ? DefaultPrecesFreePath(mainPath) : stored;
}
