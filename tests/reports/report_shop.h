#pragma once

#include "common/reserved_rows.h"
#include "dialogs/selection.h"
#include "platform/report/report_layout.h"
#include "support/read_back.h"
#include "support/report_files.h"
#include "support/window_test.h"

/// An empty shop into which a report's test puts the few rows whose figures it works out by hand,
/// and the readers of what the report printed and copied.
class ReportShop : public WindowTest {
 protected:
  ReportShop() {
    PievienoNav(Db(), "N_ZQ_STADIJA");
    MainFormDati->CompanyName = "SIA Mazā darbnīca";
  }

  static Key goods(const QString& name, Params columns = {}) {
    if (std::ranges::find(columns, "ISPRGRUPA", &Param::name) == columns.end())
      columns.push_back({"ISPRGRUPA", 1});
    columns.push_back({"GNOS", name});
    return insert("N_KLPREC", columns);
  }
  static Key worker(const QString& name) { return insert("N_AGENTS", {{"GNOS", name}}); }
  static Key station(const QString& name) { return insert("N_DEPART", {{"GNOS", name}}); }
  static Key project(const QString& name, Key client = 1) {
    return insert("O_ZQ_PASUT_HD", {{"GNOS", name}, {"ISKLIENT", client}, {"ISSTADIJA", 1}});
  }
  /// A product of the catalogue item, handed to production and released for work unless the
  /// columns say otherwise.
  static Key product(Key item, Params columns = {}) {
    for (const Param& usual : Params{{"ISNODALA", 1}, {"STATUSS", 1}, {"VAR_DARBU", 1}}) {
      if (std::ranges::find(columns, usual.name, &Param::name) == columns.end())
        columns.push_back(usual);
    }
    if (std::ranges::find(columns, "ISZQPASUTHD", &Param::name) == columns.end())
      columns.push_back({"ISZQPASUTHD", project("Projekts")});
    columns.push_back({"ISPRODUKTS", item});
    return insert("O_ZQ_PRODUKTS", columns);
  }
  static Key work(Key ofProduct, Key item, Params columns = {}) {
    columns.insert(columns.begin(), {{"ISZQPRODUKTS", ofProduct}, {"ISPRECE", item}});
    return insert("O_ZQ_DARBI", columns);
  }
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

  /// A page's choice of these rows, out of ten listed.
  static Selection chosen(const std::vector<ListedRow>& rows, bool reversed = false) {
    return {rows, reversed, 10};
  }

  /// The lines of the report's pages, as a person reads them in its PDF, which stays in
  /// build/screens/ under the name.
  static QStringList pdfLines(const ReportLayout& layout, const QString& name) {
    return PdfRows(KeepPdf(layout, name));
  }
  /// The rows of the spreadsheet copy in the export folder.
  QStringList sheet(const QString& file) const { return SheetRows(inFolder(file)); }

  /// The colour of each printed detail row, and "|" for each group header, or for each band of
  /// this name.
  static QStringList shades(const ReportLayout& layout, const QString& header = {}) {
    QStringList colours;
    for (const auto& page : layout.pages) {
      for (const PlacedBand& placed : page) {
        if (placed.band.kind == PrintedBand::Kind::Detail) {
          colours << placed.band.inks.front().color.name();
        } else if (placed.band.kind == PrintedBand::Kind::GroupHeader &&
                   (header.isEmpty() || placed.band.name == header)) {
          colours << "|";
        }
      }
    }
    return colours;
  }
};
