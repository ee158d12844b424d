#include "reports/ui/product_qr_label.h"

#include "common/main_form_dati.h"
#include "common/qr_bitmap.h"
#include "common/texts.h"
#include "export/excel_export.h"
#include "platform/ui/form.h"
#include "reports/ui/product_reports.h"

namespace {

constexpr int kModulePixels = 12;
constexpr auto kBitmapFile = "QR_Produkts.bmp";
constexpr double kLogoHeight = 30_mm;
constexpr double kCodeSide = 100_mm;
constexpr double kLineHeight = 9_mm;

/// The bytes of the code: plain Latin letters, in the code page of Windows in Latvia; a letter
/// that it lacks reads "?", and the label still prints.
QByteArray CodeBytes(const QString& text) {
  return EncodeLossy(ToLatinLetters(text), Encoding::Win1257);
}

}  // namespace

TPrQRProdukts::TPrQRProdukts(QObject* owner)
    : ReportForm(owner,
                 {.title = "Produkta QR kods",
                  .hasPeriod = false,
                  .select = "SELECT O_ZQ_PASUT_HD.NUMURS, O_ZQ_PASUT_HD.GNOS PROJ_NOSAUKUMS, "
                            "N_KLPREC.GNOS PRODUKTS, N_KLIENT.GNOS KLIENTS, "
                            "O_ZQ_PRODUKTS.GNOS_MAJA, O_ZQ_PRODUKTS.ADRESE, "
                            "O_ZQ_PRODUKTS.ISPRODUKTS "
                            "FROM O_ZQ_PRODUKTS "
                            "JOIN O_ZQ_PASUT_HD ON O_ZQ_PASUT_HD.ISN = O_ZQ_PRODUKTS.ISZQPASUTHD "
                            "JOIN N_KLPREC ON N_KLPREC.ISN = O_ZQ_PRODUKTS.ISPRODUKTS "
                            "JOIN N_KLIENT ON N_KLIENT.ISN = O_ZQ_PASUT_HD.ISKLIENT "
                            "WHERE O_ZQ_PRODUKTS.ISN = :ISN"}) {}

QString TPrQRProdukts::LabelText(const Record& product) {
  QString text = "ID:A" + product["ISPRODUKTS"].toText() + '\n';
  text += "Projekts : " + product["PROJ_NOSAUKUMS"].toText() + '\n';
  text += "Projekta Nr : " + product["NUMURS"].toText() + '\n';
  text += "Produkts : " + product["PRODUKTS"].toText() + '\n';
  text += "Klients : " + product["KLIENTS"].toText() + '\n';
  if (const QString house = product["GNOS_MAJA"].toText(); !house.isEmpty()) {
    text += "Māja : " + house + '\n';
  }
  return text + "Adrese : " + product["ADRESE"].toText() + '\n';
}

void TPrQRProdukts::shape(Report& report) {
  report.pageHeader.reset();
  report.columnHeader.reset();
  report.summary.reset();
  const double width = report.page.width();

  Cell logo{.name = "ISILOGO", .shows = Cell::Shows::Picture, .height = kLogoHeight};
  report.title = Band{.name = "TitleBand1",
                      .height = kLogoHeight + 5_mm,
                      .cells = {logo},
                      .beforePrint = [this, width](BandPrint& print) {
                        Cell& cell = print.cell("ISILOGO");
                        cell.picture = logo_;
                        const double aspect =
                            logo_.isNull() ? 1 : double(logo_.width()) / logo_.height();
                        cell.width = std::min(width, kLogoHeight * aspect);
                        cell.left = (width - cell.width) / 2;
                        return true;
                      }};

  Band& detail = report.detail;
  detail.cells = {Cell{.name = "qrAttels",
                       .shows = Cell::Shows::Picture,
                       .left = (width - kCodeSide) / 2,
                       .width = kCodeSide,
                       .top = 5_mm,
                       .height = kCodeSide}};
  double top = kCodeSide + 15_mm;
  for (const auto* field : {"PROJ_NOSAUKUMS", "PRODUKTS", "GNOS_MAJA", "ADRESE"}) {
    Cell line = Data(field, 0, width);
    line.alignment = Qt::AlignHCenter;
    line.style.points = 16;
    line.top = top;
    line.height = kLineHeight;
    line.stretches = true;
    detail.cells.push_back(std::move(line));
    top += kLineHeight;
  }
  detail.cell("GNOS_MAJA").onPrint = [](const BandPrint& print, QString& text) {
    if (!text.isEmpty()) text = "Maja :" + print.row()["GNOS_MAJA"].toText();
  };
  detail.beforePrint = [this](BandPrint& print) {
    print.cell("qrAttels").picture = code_;
    return true;
  };
}

void TPrQRProdukts::start(const std::vector<Record>& rows) {
  if (rows.empty()) throw Error{"Produkts nav atrasts !!!"};
  code_ = MakeQrBitmap(CodeBytes(LabelText(rows.front())), kModulePixels, ExportPath(kBitmapFile));
  if (code_.isNull()) throw Error{"Nevarēja izveidot QR kodu !!!"};
  logo_ = QImage::fromData(Db().value("SELECT FIRST 1 ISILOGO FROM N_ISI").toBytes());
}

void PreviewProductQrLabel(QWidget* owner, Key product) {
  TPrQRProdukts& label = Ensure(PrQRProdukts, owner);
  label.ProductIsn = product;
  label.Preview(owner);
}
