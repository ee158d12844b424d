#include "clients/client_save.h"

#include "clients/client_codes.h"
#include "common/change_log.h"
#include "common/main_form_dati.h"
#include "platform/seat/clock.h"
#include "platform/ui/messages.h"

namespace {

bool HasRows(const QString& sql, const Params& params) {
  return Db().value(sql, params).toInt() != 0;
}

void CheckName(const Dataset& client) {
  if (client["GNOS"].toText().isEmpty()) {
    throw Refusal{"Nav ievadīts klienta nosaukums !!!", "edGNOS"};
  }
}

void CheckCode(const Dataset& client) {
  QString holders;
  if (FindClientsWithSameCode(client.key(), 0, client["IDKODS"].toText(), holders)) {
    throw Refusal{
        "Klienta kods nedrīkst atkārtoties (klienta kodā vai klientu struktūrvienību "
        "kodā) !!!\n" +
            holders,
        "IDKODS"};
  }
}

bool RegNrMayRepeat(const Dataset& client) {
  const QString other = FindClientWithSameRegNr(client.key(), client["REGNR"].toText());
  return other.isEmpty() ||
         Ask("Atkārtojās reģistrācijas numuri ar klientu " + other + "\nVai saglabāt ?");
}

void CheckKind(const Dataset& client) {
  const bool supplies = client["PIEGADAT"].isT();
  const bool buys = client["PIRCEJS"].isT();
  if (!supplies && !buys) {
    throw Refusal{"Klientam jābūt atzīmētam kā pircējam vai piegādātājam !!!", "CheckPIRCEJS"};
  }
  if (supplies && buys) {
    throw Refusal{"Klients vienlaicīgi nevar būt piegādātājs un pircējs !!!", "CheckPIRCEJS"};
  }
}

/// A stored client's waybills must agree with its kind and its opening balance.
void CheckDocuments(const Dataset& client) {
  if (client.state() != Dataset::State::Edit) return;
  const Params own{{"ISN", client.key()}};
  if (client["PIEGADAT"].isT() &&
      HasRows("SELECT FIRST 1 ISN FROM O_PAVOUT WHERE ISKLIENT = :ISN", own)) {
    throw Refusal{"Šis klients nevar būt piegādātājs, jo tam ir izrakstītas pavadzīmes !!!",
                  "CheckPIEGADAT"};
  }
  if (client["PIRCEJS"].isT() &&
      HasRows("SELECT FIRST 1 ISN FROM O_PAVADZ WHERE ISKLIENT = :ISN", own)) {
    throw Refusal{"Šis klients nevar būt pircējs, jo tas ir piegādājis pavadzīmes !!!",
                  "CheckPIRCEJS"};
  }
  const std::optional<Moment> opening = client["SAKATLDAT"].toMoment();
  if (opening && *opening >= kZeroDay + Days{1} &&
      HasRows("SELECT FIRST 1 ISN FROM (SELECT ISN FROM O_PAVADZ WHERE ISKLIENT = :ISN AND "
              "DAT_SANEM <= :SAKATLDAT UNION SELECT ISN FROM O_PAVOUT WHERE ISKLIENT = :ISN AND "
              "DATUMS <= :SAKATLDAT UNION SELECT ISN FROM O_APMAKS WHERE ISKLIENT = :ISN AND "
              "APMAKS_DAT <= :SAKATLDAT)",
              {{"ISN", client.key()}, {"SAKATLDAT", *opening}})) {
    throw Refusal{"Ir atrastas pavadzīmes pirms sākuma atlikuma datuma !!!"};
  }
}

}  // namespace

std::optional<Key> SaveClient(Dataset& client) {
  client.flush();
  CheckName(client);
  CheckCode(client);
  if (!RegNrMayRepeat(client)) return std::nullopt;
  CheckKind(client);
  CheckDocuments(client);
  if (client.state() == Dataset::State::Insert) {
    client.set("IEVDAT", Today());
    client.set("IEVLAIKS", TimeText(Now()));
  }
  try {
    return PostAndLog(client, {.number = client["GNOS"].toText()});
  } catch (const Error& error) {
    throw Error{"Korekti saglabāt neizdevās !!!\n" + MessageOf(error)};
  }
}
