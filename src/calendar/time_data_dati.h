#pragma once

#include <QObject>
#include <QPointer>
#include <optional>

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

/// The time records of the time-records window, edited in place. A record is listed only while its
/// worker, team, station, work, product and their catalogue items all exist. Besides the columns of
/// O_ZQ_TIME each row has the product of its work, ISZQPRODUKTS, which is never written, and the
/// names AGENTS, KOMANDA, NODALA, DARBS and PRODUKTS; ShKomanda is the team's name, or "Individ."
/// for a worker who works alone.
class TTimeDataDati : public QObject {
 public:
  explicit TTimeDataDati(QObject* owner) : QObject(owner) {}

  void openTimeRecords(const TimeSelection& selection, const QString& order);

  /// Every product, as PRODUKTS, by name.
  static std::vector<Record> Products();
  /// The works of the product, or of every product for 0, as DARBS, by name.
  static std::vector<Record> Works(Key product = 0);

  Dataset O_TIME{Db(), "O_ZQ_TIME"};
};

inline QPointer<TTimeDataDati> TimeDataDati;

/// Throws a Refusal, naming the control to correct, for a time record that may not be saved: one
/// without a start, one that ends before it starts, and one without a worker, a team, a station or
/// a work. A key below 10 is none, but for the team of a worker who works alone, 1.
void CheckTimeRecord(const Dataset& record);
