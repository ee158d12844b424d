#pragma once

#include <QObject>
#include <QPointer>
#include <array>
#include <optional>
#include <unordered_map>

#include "common/main_form_dati.h"
#include "platform/data/dataset.h"

/// Which time records the list shows: those that start within a period of days, both days whole,
/// and perhaps of one worker, one team, one station and one work. A key of 0, or its "Visi" ticked,
/// sets no condition on it.
struct TimeSelection {
  std::optional<Moment> from;
  std::optional<Moment> to;
  Key worker = 0;
  bool allWorkers = false;
  Key team = 0;
  bool allTeams = false;
  Key station = 0;
  bool allStations = false;
  Key work = 0;
  bool allWorks = false;
};

/// The names that the time records show, read in one statement for each table: the workers and
/// teams, the stations, and the catalogue.
struct TimeRecordNames {
  enum Table { Agents, Stations, Catalogue };
  struct Name {
    QString name;
    /// The place of the name in Latvian order.
    qint64 rank = -1;
  };
  using Names = std::unordered_map<Key, Name>;

  /// An empty name for a key that the table lacks.
  const Name& find(Table table, Key key) const;
  /// Whether the key is not NULL and the table has it.
  bool has(Table table, const Value& key) const;

  std::array<Names, 3> tables;
};

/// The time records of the time-records window, edited in place. A record is listed only while its
/// worker, team, station, work, product and their catalogue items all exist. Besides the columns of
/// O_ZQ_TIME each row has the product of its work, ISZQPRODUKTS, which is never written, the
/// catalogue items of its work and product, ISPRECE and ISPRODUKTS, and the names AGENTS, KOMANDA,
/// NODALA, DARBS and PRODUKTS; ShKomanda is the team's name, or "Individ." for a worker who works
/// alone.
class TTimeDataDati : public QObject {
 public:
  explicit TTimeDataDati(QObject* owner);

  /// Orders by the names in memory, and by the record's own columns in the statement.
  void openTimeRecords(const TimeSelection& selection, const QString& order);

  /// Every product, as PRODUKTS, by name.
  static std::vector<Record> Products();
  /// The works of the product, or of every product for 0, as DARBS, by name.
  static std::vector<Record> Works(Key product = 0);

  Dataset O_TIME{Db(), "O_ZQ_TIME"};

 private:
  /// Reads the catalogue's names that the rows need and the list has not read yet.
  void readCatalogueNames(int first, int count);

  /// Whether the database's foreign keys keep the names of every record. Where they do, the list
  /// is read a stretch at a time; where they do not, every record is read and checked in memory.
  bool namesAreKept_;
  TimeRecordNames names_;
};

inline QPointer<TTimeDataDati> TimeDataDati;

/// Throws a Refusal, naming the control to correct, for a time record that may not be saved: one
/// without a start, one that ends before it starts, and one without a worker, a team, a station or
/// a work. A key below 10 is none, but for the team of a worker who works alone, 1.
void CheckTimeRecord(const Dataset& record);
