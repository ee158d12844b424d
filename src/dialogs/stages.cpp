#include "dialogs/stages.h"

#include "common/change_log.h"
#include "common/copy_row.h"

Key SaveStage(Dataset& stage) {
  stage.flush();
  const QString name = stage["GNOS"].toText();
  if (name.isEmpty()) throw Refusal{"Nav ievadīts stadijas nosaukums !!!", "GNOS"};
  if (stage.state() == Dataset::State::Insert && stage["COLOR"].isNull()) stage.set("COLOR", 0);
  StampAuditColumns(stage);
  return PostAndLog(stage, {.number = name});
}

Key CopyStage(Key source) { return CopyRow("N_ZQ_STADIJA", source); }
