#pragma once

#include "common/reserved_rows.h"
#include "dialogs/selection.h"
#include "platform/report/report_layout.h"
#include "support/read_back.h"
#include "support/report_files.h"
#include "support/window_test.h"

/// An empty shop into which a test puts the few rows whose figures it works out by hand.
class SmallShop : public WindowTest {
 protected:
  SmallShop() {
    PievienoNav(Db(), "N_ZQ_STADIJA");
    MainFormDati->CompanyName = "SIA Mazā darbnīca";
    project_ = insert("O_ZQ_PASUT_HD", {{"ISKLIENT", 1}, {"ISSTADIJA", 1}});
  }

  static Key group(const QString& name) { return insert("N_PRGRUP", {{"GNOS", name}}); }
  static Key goods(const QString& name, Key inGroup = 1) {
    return insert("N_KLPREC", {{"GNOS", name}, {"ISPRGRUPA", inGroup}});
  }
  static Key goods(const QString& name, const Params& columns) {
    return insert("N_KLPREC", columns, {{"GNOS", name}, {"ISPRGRUPA", 1}});
  }
  static Key worker(const QString& name) { return insert("N_AGENTS", {{"GNOS", name}}); }
  static Key station(const QString& name) { return insert("N_DEPART", {{"GNOS", name}}); }
  static Key project(const QString& name, Key client = 1) {
    return insert("O_ZQ_PASUT_HD", {{"GNOS", name}, {"ISKLIENT", client}, {"ISSTADIJA", 1}});
  }

  /// A product of the catalogue item, of the shop's one project at the reserved station, handed to
  /// production and released for work, unless the columns say otherwise.
  Key product(Key item, const Params& columns = {}) const {
    return insert("O_ZQ_PRODUKTS", columns,
                  {{"ISZQPASUTHD", project_},
                   {"ISNODALA", 1},
                   {"ISPRODUKTS", item},
                   {"STATUSS", 1},
                   {"VAR_DARBU", 1}});
  }
  static Key work(Key ofProduct, Key item, const Value& hours, Params columns = {}) {
    columns.insert(columns.begin(),
                   {{"ISZQPRODUKTS", ofProduct}, {"ISPRECE", item}, {"STUNDU_SK", hours}});
    return insert("O_ZQ_DARBI", columns);
  }
  static void accept(Key work) { Db().update("O_ZQ_DARBI", work, {{"KONTROLE", 3}}); }
  static void material(Key ofWork, Key goods, double quantity) {
    insert("O_ZQ_MATERIALI", {{"ISZQDARBI", ofWork}, {"ISPRECE", goods}, {"DAUDZUMS", quantity}});
  }
  /// A time record; one without an end is still open.
  static void clock(Key who, Key onWork, const QString& start, const QString& end = {}) {
    insert("O_ZQ_TIME", {{"ISAGENTS", who},
                         {"ISKOMANDA", 1},
                         {"ISZQDARBI", onWork},
                         {"TIME_START", At(start)},
                         {"TIME_END", end.isEmpty() ? Value{} : Value{At(end)}}});
  }

  /// A page's choice of these rows, out of so many listed.
  static Selection chosen(const std::vector<ListedRow>& rows, bool reversed = false,
                          int listed = 10) {
    return {rows, reversed, listed};
  }

  /// The colour of each printed detail row, and "|" for each group footer.
  static QStringList shades(const ReportLayout& layout) {
    QStringList colours;
    for (const auto& page : layout.pages) {
      for (const PlacedBand& placed : page) {
        if (placed.band.kind == PrintedBand::Kind::Detail) {
          colours << placed.band.inks.front().color.name();
        } else if (placed.band.kind == PrintedBand::Kind::GroupFooter) {
          colours << "|";
        }
      }
    }
    return colours;
  }

  /// Keeps the report's pages in build/screens/ and reads their rows back.
  static QStringList pages(const ReportLayout& layout, const QString& name) {
    return PdfRows(KeepPdf(layout, name));
  }
  QStringList sheet(const QString& file) const { return SheetRows(inFolder(file)); }

 private:
  Key project_ = 0;
};
