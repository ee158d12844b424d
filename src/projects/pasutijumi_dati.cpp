#include "projects/pasutijumi_dati.h"

#include "common/conditions.h"
#include "platform/db/sql_text.h"

namespace {

/// What the lists show of a note.
constexpr int kNoteLength = 200;

}  // namespace

void TPasutijumiDati::openProjects(const ProjectSelection& selection, const QString& order) {
  Conditions conditions;
  conditions.period("O_ZQ_PASUT_HD.DATUMS", selection.from, selection.to);
  if (selection.number.size() > kWideTextLength) {
    conditions.add("1 = 0");
  } else if (!selection.number.isEmpty()) {
    conditions.add("O_ZQ_PASUT_HD.NUMURS = " + WideParameter("NUMURS"),
                   {{"NUMURS", selection.number}});
  }
  conditions.key("O_ZQ_PASUT_HD.ISKLIENT", selection.client, selection.allClients);
  conditions.key("O_ZQ_PASUT_HD.ISSTADIJA", selection.stage, selection.allStages);
  O_PASUT_HD.open(
      Ordered("SELECT O_ZQ_PASUT_HD.ISN, O_ZQ_PASUT_HD.ISKLIENT, O_ZQ_PASUT_HD.ISSTADIJA, "
              "O_ZQ_PASUT_HD.DATUMS, O_ZQ_PASUT_HD.NUMURS, O_ZQ_PASUT_HD.GNOS, "
              "O_ZQ_PASUT_HD.PRODUKTI_LIST, O_ZQ_PASUT_HD.PIEZIMES, O_ZQ_PASUT_HD.STADIJA_DATUMS, "
              "O_ZQ_PASUT_HD.FAILI, O_ZQ_PASUT_HD.IEVDAT, O_ZQ_PASUT_HD.IEVLAIKS, "
              "O_ZQ_PASUT_HD.IEVKODS, N_KLIENT.GNOS KLIENTS, N_ZQ_STADIJA.GNOS STADIJA, "
              "N_ZQ_STADIJA.COLOR "
              "FROM O_ZQ_PASUT_HD, N_KLIENT, N_ZQ_STADIJA "
              "WHERE O_ZQ_PASUT_HD.ISKLIENT = N_KLIENT.ISN "
              "AND O_ZQ_PASUT_HD.ISSTADIJA = N_ZQ_STADIJA.ISN" +
                  conditions.text(),
              order),
      conditions.params());
}

void TPasutijumiDati::openNotes(Key project, const QString& order) {
  O_PASUT_PIEZIMES.open(
      Ordered("SELECT ISN, ISZQPASUTHD, DATUMS, GNOS, PIEZIMES, IEVDAT, IEVLAIKS, IEVKODS, " +
                  BlobStart("O_ZQ_PASUT_PIEZIMES.PIEZIMES", kNoteLength) +
                  " PIEZIMES_TXT FROM O_ZQ_PASUT_PIEZIMES "
                  "WHERE O_ZQ_PASUT_PIEZIMES.ISZQPASUTHD=:ISZQPASUTHD",
              order),
      {{"ISZQPASUTHD", project}});
}

void TPasutijumiDati::openSpecification(Key project, const QString& order) {
  O_ZQ_SPEC.open(
      Ordered("SELECT O_ZQ_SPEC.ISN, O_ZQ_SPEC.ISZQPASUTHD, O_ZQ_SPEC.ISPRODUKTS, "
              "O_ZQ_SPEC.ISPRECE, O_ZQ_SPEC.ISKLIENT, O_ZQ_SPEC.VIETA, O_ZQ_SPEC.DAUDZUMS, "
              "O_ZQ_SPEC.PAPILDUS1, O_ZQ_SPEC.PAPILDUS2, O_ZQ_SPEC.SASKANOTS, O_ZQ_SPEC.PIEZIMES, "
              "O_ZQ_SPEC.IEVDAT, O_ZQ_SPEC.IEVLAIKS, O_ZQ_SPEC.IEVKODS, " +
                  BlobStart("O_ZQ_SPEC.PIEZIMES", kNoteLength) +
                  " PIEZIMES_TXT, "
                  "N_KLPREC.GNOS SPECIFIKACIJA, N_KLPREC.MERVIENIBA, N_KLIENT.GNOS KLIENTS, "
                  "N_PRGRUP.GNOS PR_GRUPA, N_PRODUKTS.GNOS PRODUKTS "
                  "FROM O_ZQ_SPEC "
                  "JOIN N_KLPREC ON N_KLPREC.ISN = O_ZQ_SPEC.ISPRECE "
                  "JOIN N_KLPREC N_PRODUKTS ON N_PRODUKTS.ISN = O_ZQ_SPEC.ISPRODUKTS "
                  "JOIN N_KLIENT ON N_KLIENT.ISN = O_ZQ_SPEC.ISKLIENT "
                  "JOIN N_PRGRUP ON N_PRGRUP.ISN = N_KLPREC.ISPRGRUPA "
                  "WHERE O_ZQ_SPEC.ISZQPASUTHD=:ISZQPASUTHD",
              order),
      {{"ISZQPASUTHD", project}});
}

std::vector<Record> TPasutijumiDati::Buyers() {
  return Db().rows(
      "SELECT ISN, GNOS FROM N_KLIENT WHERE N_KLIENT.PIRCEJS='T' ORDER BY N_KLIENT.GNOS COLLATE "
      "LV");
}

std::vector<Record> TPasutijumiDati::Suppliers() {
  return Db().rows(
      "SELECT ISN, GNOS FROM N_KLIENT WHERE N_KLIENT.PIEGADAT='T' ORDER BY N_KLIENT.GNOS COLLATE "
      "LV");
}

std::vector<Record> TPasutijumiDati::Stages() {
  return Db().rows(
      "SELECT ISN, GNOS FROM N_ZQ_STADIJA ORDER BY N_ZQ_STADIJA.KODS COLLATE LV, N_ZQ_STADIJA.GNOS "
      "COLLATE LV");
}
