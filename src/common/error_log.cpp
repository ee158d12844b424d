#include "common/error_log.h"

#include "common/main_form_dati.h"
#include "platform/ui/messages.h"

void LogError(const QString& routine, const QString& message) {
  try {
    MainFormDati->fdcPRECES.execute(
        "INSERT INTO O_ERRORINFO (GNOS, PIETEICEJS, PROGRAMMA, LOGA_NOS, PIEZIMES, E_MAIL) "
        "VALUES ('ERROR', :PIETEICEJS, :PROGRAMMA, :LOGA_NOS, :PIEZIMES, 'NAV')",
        {{"PIETEICEJS", MainFormDati->UserName},
         {"PROGRAMMA", MainFormDati->ApplicationTitle.left(200)},
         {"LOGA_NOS", routine.left(200)},
         {"PIEZIMES", message}});
  } catch (const Error& error) {
    ShowMessage("Procedūra : InsertErrorDB, Kļūda :\n" + MessageOf(error));
  }
}

void ShowError(const QString& routine, const QString& message) {
  LogError(routine, message);
  ShowMessage("KĻŪDA FUNKCIJĀ :" + routine + " PAZIŅOJUMS : " + message);
}
