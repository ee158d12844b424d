#include "common/locked_days.h"

#include "common/main_form_dati.h"
#include "platform/seat/clock.h"

bool IsDateEditable(Moment moment) {
  return !Db().value("SELECT FLAG FROM O_DIENAS WHERE DATUMS = :DATUMS",
                     {{"DATUMS", DayOf(moment)}})
              .isT();
}

void LockOldDays() {
  const Days age{Db().value("SELECT ISIBLOKDIENAS FROM N_ISI").toInt()};
  if (age <= Days{0}) return;
  try {
    Db().execute(
        "UPDATE O_DIENAS SET FLAG = 'T' WHERE DATUMS < :DATUMS AND FLAG IS DISTINCT FROM 'T'",
        {{"DATUMS", Today() - age + Days{1}}});
  } catch (const DatabaseError&) {
    // Most likely another seat is doing the same; if not, the next start tries again.
  }
}
