#include "setup/new_database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "common/main_form_dati.h"
#include "common/reserved_rows.h"
#include "platform/db/sql_text.h"
#include "platform/seat/clock.h"
#include "setup/sample_pictures.h"

namespace {

/// A path with a server's name before it does not begin like one of this machine.
bool IsLocal(const QString& path) { return QDir::isAbsolutePath(path); }

/// Makes the database and runs the scripts in it; `made` tells, after a failure too, whether the
/// database was made.
void Create(const QString& path, Encoding encoding, std::initializer_list<const char*> scripts,
            bool* made = nullptr) {
  if (IsLocal(path)) QFileInfo{path}.dir().mkpath(".");
  Connection db;
  db.create(path, MainFormDati->ServerAccount, encoding);
  if (made) *made = true;
  if (encoding == Encoding::Utf8) RunScript(db, "latvian_order");
  for (const auto* script : scripts) RunScript(db, script);
}

bool Opens(const QString& path) {
  try {
    Connection{}.open(path, MainFormDati->ServerAccount);
    return true;
  } catch (const DatabaseError&) {
    return false;
  }
}

bool Exists(const QString& path) { return IsLocal(path) ? QFile::exists(path) : Opens(path); }

/// A half-made shop would refuse the retry: it goes, as if it had not been begun.
void DropHalfMade(const QString& path) {
  MainFormDati->fdcPRECES.close();
  Db().close();
  try {
    Connection db;
    db.open(path, MainFormDati->ServerAccount);
    db.drop();
  } catch (const Error&) {
    // Nothing was made, or what was cannot go: the first failure is the one to tell.
  }
}

}  // namespace

void CreateShopDatabase(const QString& path, Encoding encoding, const std::function<void()>& fill) {
  if (Exists(path)) throw Error{"Fails jau ir, to nepārraksta: " + path};
  // The second one first: where it cannot be made, no half-made shop is left to refuse a retry.
  const QString second = PrecesFreePathOf(path);
  if (!Exists(second)) Create(second, encoding, {"second_database"});

  // Only what this call made goes again: another's database of the same name, made meanwhile,
  // stays.
  bool made = false;
  try {
    Create(path, encoding,
           {"schema_system", "schema_lists", "schema_production", "schema_stock", "schema_keys"},
           &made);
    {
      Connection db;
      db.open(path, MainFormDati->ServerAccount);
      CreateReservedRecords(db, ReservedRowFailure::Thrown);
      PievienoNav(db, "N_ZQ_STADIJA", ReservedRowFailure::Thrown);
    }
    MainFormDati->open(path);  // loading the settings makes their rows
    RunScript(Db(), "starting_rows");
    if (fill) fill();
  } catch (const Error&) {
    if (made) DropHalfMade(path);
    throw;
  }
}

void LoadSampleShop() {
  for (const auto* script : {"sample_lists", "sample_production", "advance_keys"}) {
    RunScript(Db(), script);
  }
  PlaceSamplePictures(Db().path());
}

void RunScript(Connection& db, const QString& name) {
  QFile file{":/db/" + name + ".sql"};
  if (!file.open(QFile::ReadOnly)) throw Error{file.fileName() + ": " + file.errorString()};
  for (const QString& statement : SplitScript(QString::fromUtf8(file.readAll()))) {
    try {
      db.execute(statement, {{"TODAY", Today()}});
    } catch (const DatabaseError& error) {
      throw Error{name + ".sql: " + statement.section('\n', 0, 0) + '\n' + MessageOf(error)};
    }
  }
}
