#pragma once

#include "calendar/ui/time_data.h"
#include "support/window_test.h"

/// The sample shop's time-records window. Its 144 records run from 04.02.2026 to 17.03.2026, each
/// team's two workers clocking a work in two pieces around the lunch hour; the packer Uldis Žagars
/// works alone, under team 1.
class TimeRecordsWindow : public WindowTest {
 protected:
  TimeRecordsWindow() : WindowTest(Shop::Sample) {}

  TTimeData& open() { return use(Ensure(TimeData, owner())); }
  /// Ends the program and opens the window in a new one.
  TTimeData& restart() {
    endProgram();
    return open();
  }

  QStringList rows() { return items("grdZQ_O_TIME"); }
  QStringList starts() { return column("grdZQ_O_TIME", "Sākuma laiks"); }

  /// Chooses in the filter dialog, and closes it with its button.
  void filter(const std::function<void()>& steps) {
    inNextDialog([this, steps] {
      steps();
      click("btAtlasit");
    });
    click("BtFiltrs");
  }

  /// The list as the one statement of all the names' tables gives it, in the order, with the period
  /// that a seat starts with: each record's ISN, its worker's, team's and work's keys, SORTED (the
  /// order's value), and the six columns of the grid.
  static std::vector<Record> listed(const QString& order) {
    return Db().rows(
        "SELECT O_ZQ_TIME.ISN, O_ZQ_TIME.ISAGENTS, O_ZQ_TIME.ISKOMANDA, O_ZQ_TIME.ISZQDARBI, " +
        order +
        " SORTED, N_AGENTS.GNOS AGENTS, IIF(O_ZQ_TIME.ISKOMANDA >= 2, N_KOMANDA.GNOS, "
        "'Individ.') KOMANDA, N_KLPREC.GNOS DARBS, N_PRODUKTS.GNOS PRODUKTS, "
        "O_ZQ_TIME.TIME_START, O_ZQ_TIME.TIME_END "
        "FROM O_ZQ_TIME, N_AGENTS, N_AGENTS N_KOMANDA, N_DEPART, O_ZQ_DARBI, N_KLPREC, "
        "N_KLPREC N_PRODUKTS, O_ZQ_PRODUKTS "
        "WHERE O_ZQ_TIME.ISAGENTS = N_AGENTS.ISN AND N_KOMANDA.ISN = O_ZQ_TIME.ISKOMANDA "
        "AND O_ZQ_TIME.ISNODALA = N_DEPART.ISN AND O_ZQ_DARBI.ISN = O_ZQ_TIME.ISZQDARBI "
        "AND O_ZQ_DARBI.ISPRECE = N_KLPREC.ISN AND O_ZQ_DARBI.ISZQPRODUKTS = O_ZQ_PRODUKTS.ISN "
        "AND N_PRODUKTS.ISN = O_ZQ_PRODUKTS.ISPRODUKTS "
        "AND O_ZQ_TIME.TIME_START BETWEEN '21.06.1900' AND '21.06.3000' "
        "ORDER BY " +
        order + ", O_ZQ_TIME.ISN");
  }
  /// A row of listed() as the grid shows it.
  static QString shown(const Record& row) {
    QStringList cells;
    for (const char* field : {"AGENTS", "KOMANDA", "DARBS", "PRODUKTS"})
      cells << row[field].toText();
    for (const char* field : {"TIME_START", "TIME_END"})
      cells << row[field].format("dd.MM.yyyy H:mm:ss");
    return cells.join('|');
  }

  /// Saves a new record of Kārlis Eglītis in the team "Siltinātāji", packing a partition panel.
  void saveNewRecord() {
    click("BtNew");
    choose("ISAGENTS", "Kārlis Eglītis");
    choose("ISKOMANDA", "Siltinātāji");
    choose("ISNODALA", "Gatavā produkcija");
    choose("cmbProdukts", "Starpsienas panelis");
    choose("ISZQDARBI", "Iepakošana");
    click("BtSave");
  }

  /// An open record of Jānis Liepa's team on the first work of product 111.
  Key openRecord(const QString& start) {
    return insert("O_ZQ_TIME", {{"ISAGENTS", 121},
                                {"ISKOMANDA", 102},
                                {"ISNODALA", 104},
                                {"ISZQDARBI", 1111},
                                {"TIME_START", At(start)}});
  }
};
