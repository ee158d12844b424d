#include "reports/ui/transportesanas_atskaite.h"

namespace {

std::vector<Column> TransportColumns() {
  return {
      {.field = "NR_PAVADZ",
       .heading = "Pārvietošanas pavadzīmes numurs",
       .width = 24_mm,
       .sheet = Text("PavadzīmesNr")},
      {.field = "KLIENTS", .heading = "Klients", .width = 34_mm, .sheet = Text("Klients")},
      {.field = "PROJEKTA_NOS",
       .heading = "Projekta nosaukums",
       .width = 38_mm,
       .sheet = Text("ProjektaNosaukums")},
      {.field = "PRODUKTS", .heading = "Produkts", .width = 34_mm, .sheet = Text("Produkts")},
      {.field = "GNOS_MAJA",
       .heading = "Moduļu mājas nosaukums",
       .width = 34_mm,
       .sheet = Text("ModulaMajasNosaukums")},
      {.field = "DATUMS",
       .heading = "Izsniegts no ražotnes (datums)",
       .width = 24_mm,
       .sheet = Text("IzsutitsNoRazotnes")},
      {.field = "DAT_PIEGADE",
       .heading = "Saņemts galamērķī (datums)",
       .width = 24_mm,
       .sheet = Text("SanemtsGalamerki")},
      {.field = "TranspDienuSkaits",
       .heading = "Transp. dienu skaits",
       .width = 16_mm,
       .mask = "0",
       .sheet = Number("TransportesanasDienuSkaits")},
      {.field = "DAUDZUMS",
       .heading = "Daudzuma summa",
       .width = 17_mm,
       .alignment = Qt::AlignRight},
      {.field = "KOMENTARS",
       .heading = "Nodots būvniecībai (datums)",
       .width = 32_mm,
       .sheet = Text("NodotsBuvniecibai")},
      {.field = "DAUDZUMS", .width = 0, .sheet = Number("Daudzums")},
  };
}

}  // namespace

TPrTransportesanasAtskaite::TPrTransportesanasAtskaite(QObject* owner)
    : ReportForm(owner,
                 {.title = "Transportēšanas atskaite ",
                  // A series names a product when it is a whole number; any other text names none,
                  // and is never cast.
                  .select = "SELECT O_PARPAV.NR_PAVADZ, N_KLIENT.GNOS KLIENTS, "
                            "O_ZQ_PASUT_HD.GNOS PROJEKTA_NOS, N_KLPREC.GNOS PRODUKTS, "
                            "O_ZQ_PRODUKTS.GNOS_MAJA, O_PARPAV.DATUMS, O_PARPAV.DAT_PIEGADE, "
                            "O_PARPAV.PZ_SERIJA, O_PARPAV.KOMENTARS, "
                            "(SELECT SUM(O_PARPRC.DAUDZUMS) FROM O_PARPRC "
                            "WHERE O_PARPRC.ISPARVPAV = O_PARPAV.ISN) DAUDZUMS "
                            "FROM O_PARPAV "
                            "JOIN O_ZQ_PRODUKTS ON O_ZQ_PRODUKTS.ISN = "
                            "CASE WHEN TRIM(O_PARPAV.PZ_SERIJA) SIMILAR TO '[0-9]{1,9}' "
                            "THEN CAST(TRIM(O_PARPAV.PZ_SERIJA) AS INTEGER) END "
                            "JOIN O_ZQ_PASUT_HD ON O_ZQ_PASUT_HD.ISN = O_ZQ_PRODUKTS.ISZQPASUTHD "
                            "JOIN N_KLIENT ON N_KLIENT.ISN = O_ZQ_PASUT_HD.ISKLIENT "
                            "JOIN N_KLPREC ON N_KLPREC.ISN = O_ZQ_PRODUKTS.ISPRODUKTS "
                            "WHERE O_PARPAV.DATUMS BETWEEN :DAT_NO AND :DAT_LIDZ ",
                  .tail = " ORDER BY O_PARPAV.NR_PAVADZ, O_PARPAV.DATUMS, N_KLIENT.GNOS COLLATE LV",
                  .columns = TransportColumns(),
                  .sheetFile = "TransportesanasAtskaite.XLSX",
                  .orientation = Orientation::Landscape,
                  .caption = "Transportēšanas atskaite"}) {}

ReportForm::Calculations TPrTransportesanasAtskaite::calculations() const {
  return {{"TranspDienuSkaits", [](const Record& row) -> Value {
             const auto issued = row["DATUMS"].toMoment();
             const auto delivered = row["DAT_PIEGADE"].toMoment();
             if (!issued || !delivered || *issued <= kZeroDay || *delivered <= kZeroDay) return {};
             return ToDays(*delivered - *issued);
           }}};
}
