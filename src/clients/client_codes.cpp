#include "clients/client_codes.h"

#include "common/main_form_dati.h"

namespace {

constexpr int kListedHolders = 21;

}  // namespace

bool FindClientsWithSameCode(Key client, Key branch, const QString& code, QString& holders) {
  holders.clear();
  if (code.isEmpty()) return false;
  Query found = MainFormDati->fdcPRECES.query(
      "SELECT K.ISN, K.GNOS, ' ' AS STRV FROM N_KLIENT K "
      "WHERE K.IDKODS = CAST(:KODS AS VARCHAR(250)) AND K.ISN <> :KLIENTS "
      "UNION SELECT S.ISN, K.GNOS, S.GNOS FROM N_KL_STRV S LEFT JOIN N_KLIENT K ON K.ISN = "
      "S.ISKLIENT "
      "WHERE S.KODS = CAST(:KODS AS VARCHAR(250)) AND S.ISN <> :STRV",
      {{"KODS", code}, {"KLIENTS", client}, {"STRV", branch}});
  bool held = false;
  for (int line = 0; found.next(); ++line) {
    if (line == 0) held = found.at(0).toInt() > 0;
    if (line == kListedHolders) {
      holders += " un citi ...\n";
      break;
    }
    holders += found.at(1).toText() + '-' + found.at(2).toText() + '\n';
  }
  return held;
}

QString FindClientWithSameRegNr(Key client, const QString& regNr) {
  if (regNr.isEmpty()) return {};
  return Db()
      .value(
          "SELECT FIRST 1 GNOS FROM N_KLIENT WHERE REGNR = CAST(:REGNR AS VARCHAR(250)) "
          "AND ISN <> :ISN AND ISN >= 1",
          {{"REGNR", regNr}, {"ISN", client}})
      .toText();
}

QString NextFreeClientCode() {
  int highest = 1;
  for (const Record& row :
       Db().query("SELECT IDKODS FROM N_KLIENT WHERE IDKODS <> '' ORDER BY IDKODS")) {
    bool isNumber = false;
    const int number = row.at(0).toText().trimmed().toInt(&isNumber, 10);
    if (isNumber) highest = std::max(highest, number);
  }
  return QString::number(highest + 1);
}

QString CodeBeforeEquals(const QString& typed) { return typed.section('=', 0, 0); }
