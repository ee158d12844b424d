#include <QTableView>
#include <map>
#include <set>

#include "platform/db/unit_of_work.h"
#include "time_data_fixture.h"

namespace {

/// The time-records list read a stretch at a time while another seat writes between the stretches:
/// it deletes records, changes them, moves them into another part of the order, and adds records,
/// one of them outside the period.
class TimeRecordsWhileWriting : public TimeRecordsWindow {
 protected:
  /// Adds records, of workers, teams and works in every mix, until the list has so many.
  void grow(int rows) {
    const std::vector<Record> used =
        Db().rows("SELECT ISAGENTS, ISKOMANDA, ISNODALA, ISZQDARBI FROM O_ZQ_TIME ORDER BY ISN");
    const auto pick = [&](int row, const char* field) {
      return used[static_cast<size_t>(row) % used.size()][field];
    };
    UnitOfWork unit{Db()};
    for (int row = static_cast<int>(used.size()); row < rows; ++row) {
      const Moment start = At("01.01.2025 08:00") + row * 97min;
      insert("O_ZQ_TIME", {{"ISAGENTS", pick(row * 7, "ISAGENTS")},
                           {"ISKOMANDA", pick(row * 3, "ISKOMANDA")},
                           {"ISNODALA", pick(row * 5, "ISNODALA")},
                           {"ISZQDARBI", pick(row * 11, "ISZQDARBI")},
                           {"TIME_START", start},
                           {"TIME_END", row % 13 == 0 ? Value{} : Value{start + 3h}}});
    }
    unit.commit();
  }

  QTableView& grid() { return control<QTableView>("grdZQ_O_TIME"); }
  /// Scrolls the grid to the row and draws it, as a person sees the rows there.
  void lookAt(int row) {
    grid().scrollTo(grid().model()->index(row, 0));
    grid().viewport()->grab();
  }
  void goToLastRow() {
    grid().setFocus();
    press(Qt::Key_End, Qt::ControlModifier);
    grid().viewport()->grab();
  }

  /// The first record from the place of the list on, as it was made, that is not written yet.
  Record at(double place) const {
    auto row =
        made_.begin() + static_cast<qsizetype>(place * static_cast<double>(made_.size() - 1));
    while (touched_.contains(row->key())) ++row;
    return *row;
  }
  void remove(double place) {
    const Key key = at(place).key();
    otherSeat().remove("O_ZQ_TIME", key);
    touched_.insert(key);
  }
  /// Gives the record at the place the worker, team and work of the one at `into`, which moves
  /// it into that record's part in every order by a name.
  void move(double place, double into) {
    const Key key = at(place).key();
    const Record names = at(into);
    otherSeat().update("O_ZQ_TIME", key,
                       {{"ISAGENTS", names["ISAGENTS"]},
                        {"ISKOMANDA", names["ISKOMANDA"]},
                        {"ISZQDARBI", names["ISZQDARBI"]}});
    touched_.insert(key);
  }
  void shift(double place) {
    const Record record = at(place);
    otherSeat().update("O_ZQ_TIME", record.key(),
                       {{"TIME_START", *record["TIME_START"].toMoment() + 1min}});
    touched_.insert(record.key());
  }
  /// A record like the one at the place, starting on the day, each at a minute of its own.
  void add(double place, const QString& day) {
    const Record like = at(place);
    const Moment start = At(day + " 02:00") + ++added_ * 1min;
    touched_.insert(otherSeat().insert("O_ZQ_TIME", {{"ISAGENTS", like["ISAGENTS"]},
                                                     {"ISKOMANDA", like["ISKOMANDA"]},
                                                     {"ISNODALA", 104},
                                                     {"ISZQDARBI", like["ISZQDARBI"]},
                                                     {"TIME_START", start}}));
  }

  /// Every row of the grid, and what must hold of them against the statement's rows when the list
  /// was made and now: no record twice, none missing that the other seat left alone, none that
  /// the statement never gave, and the rows in the order.
  void expectTrue() {
    std::map<QString, Record> known;
    for (const Record& row : listed(order_)) known.emplace(shown(row), row);
    for (const Record& row : made_) known.emplace(shown(row), row);
    const std::map<QString, qint64> ranks = ranksOf();

    std::set<QString> seen;
    std::set<Key> keys;
    std::optional<std::pair<qint64, Key>> previous;
    const QStringList rows = this->rows();
    for (int index = 0; index < rows.size(); ++index) {
      const QString& row = rows[index];
      if (row.section('|', 0, 0).isEmpty()) continue;  // another seat deleted it
      ASSERT_TRUE(seen.insert(row).second) << "twice: " << row.toStdString() << " at " << index;
      // Also a record that another seat moved, as it was and as it is.
      const Dataset& list = TimeDataDati->O_TIME;
      ASSERT_TRUE(keys.insert(list.at(index, list.fields().indexOf("ISN")).toInt()).second)
          << "twice: " << row.toStdString() << " at " << index;
      const auto record = known.find(row);
      ASSERT_NE(record, known.end()) << "not listed: " << row.toStdString() << " at " << index;
      const Value sorted = record->second["SORTED"];
      const std::pair<qint64, Key> place{
          ranks.empty() ? sorted.toInt64() : ranks.at(sorted.toText()), record->second.key()};
      ASSERT_TRUE(!previous || previous->first < place.first ||
                  (previous->first == place.first && (!ranks.empty() || previous < place)))
          << "out of order: " << row.toStdString() << " at " << index;
      previous = place;
    }
    for (const Record& row : made_) {
      if (!touched_.contains(row.key())) {
        EXPECT_TRUE(seen.contains(shown(row))) << "missing: " << shown(row).toStdString();
      }
    }
  }

  /// The places of the names in Latvian order; none for the order of the keys.
  std::map<QString, qint64> ranksOf() const {
    std::map<QString, qint64> ranks;
    if (order_ == "O_ZQ_TIME.ISN") return ranks;
    const QString table =
        order_.startsWith("N_AGENTS") || order_.startsWith("N_KOMANDA") ? "N_AGENTS" : "N_KLPREC";
    for (const Record& row :
         Db().query("SELECT DISTINCT GNOS FROM " + table + " ORDER BY GNOS COLLATE LV"))
      ranks.emplace(row.at(0).toText(), static_cast<qint64>(ranks.size()));
    return ranks;
  }

  QString order_;
  std::vector<Record> made_;
  std::set<Key> touched_;
  int added_ = 0;
};

TEST_F(TimeRecordsWhileWriting, EveryRowShownIsARecordOfTheListOnceAndNoneUntouchedIsLost) {
  const std::vector<std::pair<QString, QString>> orders{
      {{}, "O_ZQ_TIME.ISN"},
      {"Darbinieks", "N_AGENTS.GNOS COLLATE LV"},
      {"Komanda", "N_KOMANDA.GNOS COLLATE LV"},
      {"Darbs", "N_KLPREC.GNOS COLLATE LV"},
      {"Produkts", "N_PRODUKTS.GNOS COLLATE LV"},
  };
  for (const int size : {400, 4500}) {
    grow(size);
    for (const auto& [title, order] : orders) {
      SCOPED_TRACE(QString{"%1 rows by %2"}.arg(size).arg(order).toStdString());
      order_ = order;
      touched_.clear();
      restart();
      if (!title.isEmpty()) clickTitle("grdZQ_O_TIME", title);
      made_ = listed(order);
      ASSERT_GT(made_.size(), size_t(size) * 9 / 10);

      // Before the last row is looked at: one is deleted near the end, one moved there from the
      // start, and two records are added, one of them after the period.
      remove(0.9);
      move(0.2, 0.91);
      add(0.5, "02.02.2026");
      add(0.5, "01.01.3001");
      goToLastRow();
      // Before the rows above it are read: deleted, moved and changed in the middle.
      remove(0.5);
      move(0.3, 0.6);
      shift(0.4);
      // The scroll bar dragged to the middle; then written again, and scrolled up from the end.
      const int last = grid().model()->rowCount() - 1;
      lookAt(last / 2);
      remove(0.1);
      move(0.7, 0.15);
      add(0.15, "03.03.2026");
      for (int row = last; row > 0; row -= 150) {
        lookAt(row);
        if (row == last) remove(0.8);
      }
      expectTrue();
      EXPECT_THAT(messages(), IsEmpty());
      if (HasFatalFailure()) return;
    }
  }
}

TEST_F(TimeRecordsWhileWriting, AnEmptyListHasItsFieldsInEveryOrderAndANewRecordIsSaved) {
  open();
  filter([this] {
    type("DatumsNo", "01.01.2030");
    type("DatumsLidz", "31.12.2030");
  });
  for (const auto* title : {"Darbinieks", "Komanda", "Darbs", "Produkts", "Sākuma laiks"}) {
    clickTitle("grdZQ_O_TIME", title);
    EXPECT_THAT(rows(), IsEmpty()) << title;
    EXPECT_THAT(messages(), IsEmpty()) << title;
  }
  clickTitle("grdZQ_O_TIME", "Darbinieks");
  saveNewRecord();
  EXPECT_THAT(messages(), IsEmpty());
  EXPECT_EQ(stored("SELECT COUNT(*) FROM O_ZQ_TIME")[0], "145");
}

}  // namespace
