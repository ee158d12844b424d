#pragma once

#include "reports/ui/standartizetas_atskaites.h"
#include "support/read_back.h"
#include "support/report_files.h"
#include "support/window_test.h"

/// The sample shop's lists, and works of its own clocked in June 2025, when the shop had no
/// others. Workers by key: 111 Andris Kalniņš and 112 Ģirts Ozols of team 101 "Zāģētāji"; 121 Jānis
/// Liepa and 122 Māris Krūmiņš of 102 "Karkasa brigāde"; 141 Pēteris Zariņš and 142 Līga Āboliņa
/// of 104 "Apdares brigāde"; 151 Uldis Žagars, who has no team. Catalogue works: 201 "Detaļu
/// zāģēšana", 202 "Karkasa montāža", 203 "Siltināšana", 204 "Apšūšana"; products: 401 "Ārsienas
/// panelis", 404 "Jumta panelis".
class ReportTest : public WindowTest {
 protected:
  ReportTest() : WindowTest(Shop::Sample) {}

  /// A work of the catalogue's kind, in a product of its own that is released for work.
  static Key work(Key kind, const Params& columns, Key product = 401) {
    const Key made = insert("O_ZQ_PRODUKTS", {{"ISZQPASUTHD", 101},
                                              {"ISNODALA", 104},
                                              {"ISPRODUKTS", product},
                                              {"STATUSS", 1},
                                              {"VAR_DARBU", 1}});
    Params all{{"ISZQPRODUKTS", made}, {"ISPRECE", kind}};
    all.insert(all.end(), columns.begin(), columns.end());
    return insert("O_ZQ_DARBI", all);
  }

  static constexpr Key kOwnTeam = -1;

  /// A time record, open without an end. Its team is the worker's own unless another is given.
  static void clock(Key worker, Key work, const QString& start, const QString& end = {},
                    Value team = kOwnTeam) {
    if (team == kOwnTeam) {
      const Key parent =
          Db().value("SELECT ISPARENT FROM N_AGENTS WHERE ISN = :ISN", {{"ISN", worker}}).toInt();
      team = parent > 1 ? parent : 1;
    }
    insert("O_ZQ_TIME", {{"ISAGENTS", worker},
                         {"ISKOMANDA", team},
                         {"ISNODALA", 104},
                         {"ISZQDARBI", work},
                         {"TIME_START", At(start)},
                         {"TIME_END", end.isEmpty() ? Value{} : Value{At(end)}}});
  }

  /// Makes the item's report from the launcher, for June 2025 unless told otherwise, after the
  /// steps have chosen in the selection dialog; then closes its preview.
  void produce(const QString& item, const std::function<void()>& select = {},
               const QString& from = "01.06.2025", const QString& to = "30.06.2025") {
    use(Ensure(StandartizetasAtskaites, owner()));
    type("DatumsNo", from);
    type("DatumsLidz", to);
    if (select) {
      inNextDialog([&] {
        select();
        click("btAizvert");
      });
      click("btAtlase");
    }
    choose("rdAtskForma", item);
    inNextDialog([this] { click("btAizvert"); });
    click("btAtskVeidot");
  }

  /// Ticks rows of a page of the selection dialog, or with none, unticks every row of it.
  void tick(const QString& page, std::initializer_list<QString> rows) {
    choose("pcAtlase", page);
    if (rows.size() == 0) click("bt" + page + "Neviens");
    for (const QString& row : rows) {
      choose("lb" + page, row);
      press(Qt::Key_Space);
    }
  }

  QStringList sheet(const QString& file) { return SheetRows(inFolder(file)); }
  /// Keeps the report's pages in build/screens/ and reads their rows back.
  static QStringList pages(const ReportLayout& layout, const QString& name) {
    return PdfRows(KeepPdf(layout, name));
  }
};
