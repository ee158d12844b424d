#include "reports/ui/standartizetas_atskaites.h"

#include "common/dates.h"
#include "dialogs/ui/atlase_atsk.h"
#include "platform/base/error.h"
#include "platform/seat/clock.h"
#include "platform/ui/layout.h"

namespace {

QStringList Captions() {
  QStringList captions;
  for (const StandardReport& report : StandardReports()) captions << report.caption;
  return captions;
}

}  // namespace

TStandartizetasAtskaites::TStandartizetasAtskaites(QWidget* owner)
    : Form(owner, "Standartizētās atskaites", Kind::Dialog),
      rdAtskForma(New<RadioGroup>("rdAtskForma", "Atskaites forma", Captions())) {
  QGroupBox* LaikaPeriods =
      Group("Laika periods", Fields{{"No :", DatumsNo}, {"Līdz :", DatumsLidz}});
  LaikaPeriods->setObjectName("LaikaPeriods");
  setLayout(Row{
      rdAtskForma,
      Column{
          LaikaPeriods,
          btAtlase,
          btAtskVeidot,
          Stretch{},
          btClose,
      },
  });
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  rdAtskForma->setIndex(0);
  onClick(btAtlase, &TStandartizetasAtskaites::btAtlaseClick);
  onClick(btAtskVeidot, &TStandartizetasAtskaites::btAtskVeidotClick);
  onClick(btClose, &Form::close);

  if (!AtlaseAtsk) AtlaseAtsk = new TAtlaseAtsk{this};
  DatumsNo->setDay(FirstDayOfMonth(Today()));
  DatumsLidz->setDay(LastDayOfMonth(Today()));
}

const Selection& TStandartizetasAtskaites::choice(SelectionPage page) const {
  static const Selection kNothing;
  return AtlaseAtsk ? AtlaseAtsk->choice(page) : kNothing;
}

int TStandartizetasAtskaites::sortChoice() const {
  return AtlaseAtsk ? AtlaseAtsk->SortChoice() : 0;
}

// A picker that was emptied stands for the zero day: the period is handed on as it is.
Moment TStandartizetasAtskaites::periodFrom() const { return DatumsNo->day().value_or(kZeroDay); }
Moment TStandartizetasAtskaites::periodTo() const { return DatumsLidz->day().value_or(kZeroDay); }

void TStandartizetasAtskaites::checkPeriod() const {
  const auto from = DatumsNo->day(), to = DatumsLidz->day();
  if (from && to && *to < *from) {
    throw Refusal{"Beigu datums ir agrāks par sākuma datumu !!!", DatumsLidz->objectName()};
  }
}

void TStandartizetasAtskaites::btAtlaseClick() {
  if (!AtlaseAtsk) AtlaseAtsk = new TAtlaseAtsk{this};
  HideSelectionPages(*AtlaseAtsk);
  for (const SelectionPage page :
       {SelectionPage::Stations, SelectionPage::Workers, SelectionPage::Teams, SelectionPage::Works,
        SelectionPage::WorkGroups, SelectionPage::Products, SelectionPage::Materials}) {
    AtlaseAtsk->setPageVisible(page, true);
  }
  AtlaseAtsk->showModal();
}

void TStandartizetasAtskaites::btAtskVeidotClick() {
  const auto& reports = StandardReports();
  const int item = rdAtskForma->index();
  if (item < 0 || item >= std::ssize(reports)) return;
  if (const auto& produce = reports[static_cast<size_t>(item)].produce) produce(*this);
}
