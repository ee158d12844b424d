// The reports of the launcher on work control, time, materials and transport, made from the
// sample shop as a person makes them.

#include "dialogs/ui/atlase_atsk.h"
#include "platform/report/ui/preview_window.h"
#include "reports/ui/kontrole_darbam.h"
#include "reports/ui/laika_paterins_darbam.h"
#include "reports/ui/materialu_apjoms.h"
#include "reports/ui/materialu_aprites_laiks.h"
#include "reports/ui/materialu_nepieciesamiba.h"
#include "reports/ui/paskontrole.h"
#include "reports/ui/produkta_raz_salidzin.h"
#include "reports/ui/standartizetas_atskaites.h"
#include "reports/ui/transportesanas_atskaite.h"
#include "support/read_back.h"
#include "support/report_files.h"
#include "support/window_test.h"

namespace {

/// The launcher's caption of each report, and the name of its PDF.
const std::vector<std::pair<QString, QString>> kReports{
    {"Produkta ražošanas salīdzinājums", "ProduktaRazSalidzin"},
    {"Laika patēriņš konkrētam darbam", "LaikaPaterinsDarbam"},
    {"Materiālu aprites laiks", "MaterialuApritesLaiks"},
    {"Materiālu apjoms", "MaterialuApjoms"},
    {"Materiālu nepieciešamība", "MaterialuNepieciesamiba"},
    {"Paškontroles atskaite", "Paskontrole"},
    {"Kontrole konkrētam darbam, ar bildēm", "KontroleDarbam"},
    {"Transportēšanas atskaite", "TransportesanasAtskaite"},
};
/// The caption of each one's preview.
const QStringList kPreviews{"Produkta ražošanas salīdzinājums",
                            "Laika patēriņš konkrētam darbam",
                            "Materiālu aprites laiks",
                            "Materiālu apjoms",
                            "Materiālu nepieciešamība",
                            "Paškontroles atskaite",
                            "Kontrole darbam",
                            "Transportēšanas atskaite"};

class StandardReports : public WindowTest {
 protected:
  StandardReports() : WindowTest(Shop::Sample) { use(Ensure(StandartizetasAtskaites, owner())); }

  /// Makes the report and returns the text of the pages that its preview showed.
  QString produce(const QString& caption, const QString& pdf) {
    QString text;
    inNextDialog([&] {
      previews << window().windowTitle();
      text = PdfRows(KeepPdf(dynamic_cast<PreviewWindow&>(window()).layout(), pdf)).join('\n');
      click("btAizvert");
    });
    choose("rdAtskForma", caption);
    click("btAtskVeidot");
    return text;
  }

  void tick(const QString& page, const QString& list, const QString& row) {
    choose("pcAtlase", page);
    choose(list, row);
    press(Qt::Key_Space);
  }

  QStringList previews;
};

TEST_F(StandardReports, EachIsMadeFromTheSampleShopForTheMonth) {
  const std::vector<QString> shown{
      "Iepakošana Sienu līnija Ārsienas panelis 120,00 5,83 7,00",
      "Laika patēriņš konkrētam darbam 01.03.2026-31.03.2026",
      "Akmens vate 200 mm",
      "Materiālu apjoms uz 18.03.2026",
      "Materiālu nepieciešamība uz 18.03.2026",
      "Paškontroles atskaite",
      "kontrole fiksēta",
      "TR-104",
  };
  for (size_t report = 0; report < kReports.size(); ++report) {
    const auto& [caption, pdf] = kReports[report];
    EXPECT_THAT(produce(caption, "Paraugs-" + pdf), Has(shown[report])) << caption;
  }
  EXPECT_EQ(previews, kPreviews);
}

TEST_F(StandardReports, EachTakesThePeriodAndThePagesOfTheSelectionThatItNames) {
  type("DatumsNo", "01.02.2026");
  type("DatumsLidz", "28.02.2026");
  inNextDialog([this] {
    tick("Stacijas", "lbStacijas", "Jumtu līnija");
    tick("Darbinieki", "lbDarbinieki", "Inese Šmite");
    tick("Darbi", "lbDarbi", "Apšūšana");
    tick("Darbu grupas", "lbDarbuGrupas", "Apdare");
    tick("Produkti", "lbProdukti", "Jumta panelis");
    tick("Materiāli", "lbMateriali", "Brusa C24 45x195");
    click("btAizvert");
  });
  click("btAtlase");
  for (const auto& [caption, pdf] : kReports) produce(caption, "Atlase-" + pdf);

  EXPECT_EQ(PrProduktaRazSalidzin->PeriodFrom, At("01.02.2026"));
  EXPECT_EQ(PrProduktaRazSalidzin->PeriodTo, At("28.02.2026"));
  EXPECT_EQ(PrTransportesanasAtskaite->PeriodTo, At("28.02.2026"));
  const std::vector<std::pair<QString, QString>> handed{
      {PrProduktaRazSalidzin->StationFilter, " O_ZQ_PRODUKTS.ISNODALA=106"},
      {PrProduktaRazSalidzin->WorkFilter + PrProduktaRazSalidzin->ProductFilter,
       " O_ZQ_DARBI.ISPRECE=204 O_ZQ_PRODUKTS.ISPRODUKTS=404"},
      {PrProduktaRazSalidzin->StacijasAtlase, "Jumtu līnija"},
      {PrLaikaPaterinsDarbam->WorkGroupDarbsFilter, " N_DARBS.ISPRGRUPA=104"},
      {PrLaikaPaterinsDarbam->WorkerFilter, " O_ZQ_TIME.ISAGENTS=161"},
      {PrLaikaPaterinsDarbam->DarbuGrupasAtlase + '|' + PrLaikaPaterinsDarbam->DarbiniekiAtlase,
       "Apdare|Inese Šmite"},
      {PrMaterialuApritesLaiks->MaterialFilter, " O_PASPRC.ISPRECE=301"},
      {PrMaterialuApritesLaiks->ProductNotesFilter, " O_PASPRC.PIEZIMES='404'"},
      {PrMaterialuApritesLaiks->MaterialiAtlase, "Brusa C24 45x195"},
      {PrPaskontrole->WorkerFilter + PrPaskontrole->WorkFilter + PrPaskontrole->ProductFilter,
       " O_ZQ_TIME.ISAGENTS=161 O_ZQ_DARBI.ISPRECE=204 O_ZQ_PRODUKTS.ISPRODUKTS=404"},
      {PrKontroleDarbam->ControllerFilter, " O_ZQ_DARBI.ISKONTROLETAJS=161"},
      {PrKontroleDarbam->DarbiniekiAtlase + '|' + PrKontroleDarbam->ProduktiAtlase,
       "Inese Šmite|Jumta panelis"},
  };
  for (const auto& [member, expected] : handed) EXPECT_EQ(member, expected);
}

}  // namespace
