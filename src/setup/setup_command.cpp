#include "setup/setup_command.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QRegularExpression>

#include "common/key_set.h"
#include "common/main_form_dati.h"
#include "common/reserved_rows.h"
#include "common/scramble.h"
#include "platform/seat/machine.h"
#include "platform/seat/settings.h"
#include "setup/new_database.h"

namespace {

constexpr auto kUsage = R"(Lietošana: kalvetra-setup KOMANDA ...

  create CEĻŠ [--company UZŅĒMUMS] [--name VĀRDS] [--sample]
      Izveido datu bāzi; esošu nekad nepārraksta. Ar --name to pievieno pieteikšanās
      sarakstam, ar --sample aizpilda ar parauga ražotni.
  add VĀRDS CEĻŠ
      Pievieno esošu datu bāzi pieteikšanās sarakstam.
  account [LIETOTĀJS]
      Saglabā datu bāzes servera kontu (ja nav norādīts, SYSDBA) un tā paroli.
  user CEĻŠ LIETOTĀJS [--password] [--rights TIESĪBAS] [--stations ATSLĒGAS]
      Izveido lietotāju vai maina tā paroli, tiesības ('!E_TTFF!I_TFFF': kods un
      atvērt, labot, pievienot, dzēst) un stacijas ('12,40'; tukšs nozīmē visas).

CEĻŠ ir fails šajā datorā vai SERVERIS:FAILS. Paroles nolasa no termināļa vai standarta ievades.
)";

QString DatabasePath(const QString& argument) {
  const bool onServer = argument.indexOf(':') > 1;
  return onServer ? argument : QFileInfo{argument}.absoluteFilePath();
}

QString ReadPassword() {
  const auto password = ReadSecretLine("Parole: ");
  if (!password) throw Error{"Parole nav ievadīta."};
  return *password;
}

void CheckListName(const QString& name) {
  if (name.isEmpty() || name.contains('/') || name.contains('\\')) {
    throw Error{"Datu bāzes vārds nedrīkst būt tukšs vai saturēt slīpsvītru."};
  }
}

void AddToLoginList(const QString& name, const QString& path) {
  Settings list{"Bazes"};
  list.setText(name, path);
  list.save();
}

QString Create(const QString& path, const QCommandLineParser& line) {
  if (line.isSet("name")) CheckListName(line.value("name"));
  CreateShopDatabase(path, Encoding::Utf8, [&line] {
    if (line.isSet("sample")) LoadSampleShop();
    if (line.isSet("company")) {
      Db().execute("UPDATE N_ISI SET ISIORGNOS = :NAME", {{"NAME", line.value("company")}});
    }
  });
  if (line.isSet("name")) AddToLoginList(line.value("name"), path);
  return "Izveidota datu bāze " + path + '\n';
}

QString Add(const QString& name, const QString& path) {
  CheckListName(name);
  Connection{}.open(path, MainFormDati->ServerAccount);
  AddToLoginList(name, path);
  return "Sarakstam pievienota datu bāze " + name + '\n';
}

QString StoreAccount(const QString& user) {
  SaveServerAccount({user, ReadPassword()});
  return "Servera konts saglabāts\n";
}

QString Scrambled(const QString& text) {
  if (!CanScramble(text)) throw Error{"Vārdā un parolē drīkst būt tikai latīņu un latviešu burti."};
  return ScrambleText(text);
}

Params UserColumns(const QCommandLineParser& line) {
  Params columns;
  if (line.isSet("rights")) {
    static const QRegularExpression kRights{"^([^_]+_[TF]{4})*$"};
    if (!kRights.match(line.value("rights")).hasMatch()) throw Error{"Nesaprotams tiesību teksts."};
    columns.push_back({"IESPEJAS", line.value("rights")});
  }
  if (line.isSet("stations")) {
    static const QRegularExpression kStations{R"(^(\d{1,9}(,|$))*$)"};
    if (!kStations.match(line.value("stations")).hasMatch()) throw Error{"Nesaprotamas stacijas."};
    QString stations;
    for (const Key key : KeysFoundIn(line.value("stations")))
      stations += QString::number(key) + ',';
    columns.push_back({"NODALAS", stations});
  }
  if (line.isSet("password")) columns.push_back({"PASWORD", Scrambled(ReadPassword())});
  return columns;
}

QString SetUser(const QString& path, const QString& name, const QCommandLineParser& line) {
  if (name.isEmpty()) throw Error{"Ievadiet korektu lietotāja vārdu !!!"};
  Params columns = UserColumns(line);
  columns.push_back({"GNOS", Scrambled(name)});
  Db().open(path, MainFormDati->ServerAccount);
  if (const Record user = Db().row("SELECT ISN FROM O_USERS WHERE GNOS = :GNOS", columns)) {
    Db().update("O_USERS", user.key(), columns);
  } else {
    columns.push_back({"ISAGENTS", kReservedRow});
    Db().insert("O_USERS", columns);
  }
  return "Saglabāts lietotājs " + name + '\n';
}

}  // namespace

QString RunSetupCommand(const QStringList& arguments) {
  QCommandLineParser line;
  for (const auto* flag : {"help", "sample", "password"}) line.addOption(QCommandLineOption{flag});
  for (const auto* name : {"company", "name", "rights", "stations"})
    line.addOption({name, {}, name});
  if (!line.parse(QStringList{"kalvetra-setup"} + arguments)) throw Error{line.errorText()};
  if (line.isSet("help")) return kUsage;

  const QStringList words = line.positionalArguments();
  const auto is = [&](const char* command, qsizetype operands) {
    return words.value(0) == command && words.size() == 1 + operands;
  };
  TMainFormDati data;
  if (is("create", 1)) return Create(DatabasePath(words[1]), line);
  if (is("add", 2)) return Add(words[1], DatabasePath(words[2]));
  if (is("account", 0) || is("account", 1)) return StoreAccount(words.value(1, Account{}.user));
  if (is("user", 2)) return SetUser(DatabasePath(words[1]), words[2].toUpper(), line);
  throw Error{kUsage};
}
