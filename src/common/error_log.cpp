#include "common/error_log.h"

#include "common/main_form_dati.h"
#include "platform/base/encoding.h"
#include "platform/ui/messages.h"

void InsertErrorDB(const QString& routine, const QString& message) {
  Connection& log = MainFormDati->fdcPRECES;
  // An error often quotes the very character that a code page 1257 database cannot store.
  const auto storable = [&](const QString& text) { return Storable(text, log.encoding()); };
  try {
    log.execute(
        "INSERT INTO O_ERRORINFO (GNOS, PIETEICEJS, PROGRAMMA, LOGA_NOS, PIEZIMES, E_MAIL) "
        "VALUES ('ERROR', :PIETEICEJS, :PROGRAMMA, :LOGA_NOS, :PIEZIMES, 'NAV')",
        {{"PIETEICEJS", storable(MainFormDati->UserName)},
         {"PROGRAMMA", storable(MainFormDati->ApplicationTitle.left(200))},
         {"LOGA_NOS", storable(routine.left(200))},
         {"PIEZIMES", storable(message)}});
  } catch (const Error& error) {
    ShowMessage("Procedūra : InsertErrorDB, Kļūda :\n" + MessageOf(error));
  }
}

void ShowError(const QString& routine, const QString& message) {
  InsertErrorDB(routine, message);
  ShowMessage("KĻŪDA FUNKCIJĀ :" + routine + " PAZIŅOJUMS : " + message);
}
