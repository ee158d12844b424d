#include "clients/client_search.h"

#include "common/main_form_dati.h"
#include "platform/db/sql_text.h"

namespace {

/// The widths of the columns that each form of the text is cut to.
constexpr int kCodeWidth = 30;
constexpr int kNumberWidth = 15;
constexpr int kAddressWidth = 250;

Keys KeysOf(const QString& sql, const Params& params) {
  Keys keys;
  for (const Record& row : Db().query(sql, params)) {
    if (const Key key = row.at(0).toInt(); key > 0) keys.push_back(key);
  }
  return keys;
}

/// Only the letters a to z: the database's containment test takes care of the others.
QString LatinCapitals(QString text) {
  for (QChar& character : text) {
    if (character >= 'a' && character <= 'z') character = character.toUpper();
  }
  return text;
}

}  // namespace

Keys ClientsWithNameContaining(const QString& text) {
  if (text.size() > kWideTextLength) return {};
  return KeysOf("SELECT ISN FROM N_KLIENT WHERE UPPER(GNOS) CONTAINING " + WideParameter("GNOS"),
                {{"GNOS", LatinCapitals(text)}});
}

Keys ClientsWithDetail(const QString& text) {
  // A text that no column could hold matches nothing there.
  const Value whole = text.size() > kAddressWidth ? Value{} : Value{text};
  return KeysOf(
      "SELECT ISN FROM N_KLIENT WHERE "
      "TELEFONS CONTAINING CAST(:TELEFONS AS VARCHAR(30)) "
      "OR MOBTELEFONS CONTAINING CAST(:TELEFONS AS VARCHAR(30)) "
      "OR KONTS CONTAINING CAST(:TELEFONS AS VARCHAR(30)) "
      "OR LIGNR CONTAINING CAST(:TELEFONS AS VARCHAR(30)) "
      "OR REGNR CONTAINING CAST(:REGNR AS VARCHAR(15)) "
      "OR PVNKODS CONTAINING CAST(:REGNR AS VARCHAR(15)) "
      "OR ADRESE CONTAINING CAST(:ADRESE AS VARCHAR(250)) "
      "OR ADRESE2 CONTAINING CAST(:ADRESE AS VARCHAR(250)) "
      "OR SUBSCRIBE_MAIL CONTAINING CAST(:ADRESE AS VARCHAR(250)) "
      "UNION SELECT ISKLIENT FROM N_KL_STRV WHERE "
      "TELEFONS1 CONTAINING CAST(:TELEFONS AS VARCHAR(30)) "
      "OR TELEFONS2 CONTAINING CAST(:TELEFONS AS VARCHAR(30)) "
      "OR TELEFONS3 CONTAINING CAST(:TELEFONS AS VARCHAR(30)) "
      "OR TELEFONS4 CONTAINING CAST(:TELEFONS AS VARCHAR(30)) "
      "OR TELEFONS5 CONTAINING CAST(:TELEFONS AS VARCHAR(30)) "
      "OR KODS = CAST(:KODS AS VARCHAR(250))",
      {{"TELEFONS", text.left(kCodeWidth)},
       {"REGNR", text.left(kNumberWidth)},
       {"ADRESE", whole},
       {"KODS", whole}});
}
