#pragma once

#include "planning/ui/darbu_plans.h"
#include "support/window_test.h"

/// The sample shop on Wednesday 18.03.2026 at 9:00, and its work-plan window. A work's key is its
/// product's key and its step: 1074 is the fourth work of product 107, "Pārseguma panelis", which
/// Apdares brigāde began on Tuesday at 8:20. The products 110 "Starpsienas panelis" and 111 "Jumta
/// panelis" come later by their deadlines; their works are not begun. The fifth work of a product,
/// "Iepakošana", one worker does alone.
class PlanWindow : public WindowTest {
 protected:
  PlanWindow() : WindowTest(Shop::Sample) {}

  TDarbuPlans& open() { return use(Ensure(DarbuPlans, owner())); }
  /// Loads the list anew, without a recalculation.
  void reload() { choose("rdDatumi", "Neatlasīt"); }

  /// Empties the plan, for a test to write the rows that it needs.
  static void clearPlan() { Db().execute("DELETE FROM O_ZQ_DARBUPLANS"); }
  /// Plans the work as a recalculation does, for the team or lone worker, with its people and a
  /// wait of 15 minutes after its end. Not to be assigned (1) and frozen (2) go to nobody.
  static void plan(Key work, const QString& start, const QString& end, Key team, int state = 0) {
    static const QHash<Key, QString> kPeople{{1, ""},
                                             {101, "Andris Kalniņš,Ģirts Ozols"},
                                             {102, "Jānis Liepa,Māris Krūmiņš"},
                                             {103, "Edgars Vītols,Kārlis Eglītis"},
                                             {104, "Pēteris Zariņš,Līga Āboliņa"},
                                             {151, "Uldis Žagars"}};
    const QString people = state == 1 ? "Nepiešķirts" : state == 2 ? "Iesaldēts" : kPeople[team];
    Db().execute("DELETE FROM O_ZQ_DARBUPLANS WHERE ISZQDARBS = :WORK", {{"WORK", work}});
    Db().execute(
        "INSERT INTO O_ZQ_DARBUPLANS (ISZQDARBS, ISNODALA, ISPRECE, ISKOMANDA, TIME_START, "
        "TIME_END, TIME_END_STARPLAIKS, DARBINIEKI, TIME_UPDATE, NEPIESKIRT_DARBU) "
        "SELECT O_ZQ_DARBI.ISN, O_ZQ_PRODUKTS.ISNODALA, O_ZQ_DARBI.ISPRECE, :TEAM, :START, :END, "
        ":AFTER, :PEOPLE, :NOW, :STATE FROM O_ZQ_DARBI "
        "JOIN O_ZQ_PRODUKTS ON O_ZQ_PRODUKTS.ISN = O_ZQ_DARBI.ISZQPRODUKTS "
        "WHERE O_ZQ_DARBI.ISN = :WORK",
        {{"WORK", work},
         {"TEAM", state > 0 ? 1 : team},
         {"START", At(start)},
         {"END", At(end)},
         {"AFTER", At(end) + 15min},
         {"PEOPLE", people},
         {"NOW", kTestMorning},
         {"STATE", state}});
  }

  QStringList lines() { return items("grdZQDarbuPlans"); }
  QStringList cells(const QString& title) { return column("grdZQDarbuPlans", title); }
  /// The titles of the day columns, which follow the twelve others.
  QStringList dayTitles() {
    QStringList titles;
    const auto& model = *control<QTableView>("grdZQDarbuPlans").model();
    for (int column = 12; column < model.columnCount(); ++column) {
      titles << model.headerData(column, Qt::Horizontal).toString();
    }
    return titles;
  }
};
