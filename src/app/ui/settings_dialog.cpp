#include "app/ui/settings_dialog.h"

#include "calendar/shop_hours.h"
#include "common/change_log.h"
#include "common/rights.h"
#include "common/system_settings.h"
#include "platform/ui/layout.h"
#include "platform/ui/messages.h"

namespace {

constexpr auto kRight = "!P";

void RefuseUnreadable(const QPlainTextEdit* memo, void (*read)(const QString&)) {
  try {
    read(memo->toPlainText());
  } catch (const Error& error) {
    throw Refusal{MessageOf(error), memo->objectName()};
  }
}

}  // namespace

TSysCon::TSysCon(QWidget* owner) : Form(owner, "Sistēmas iestatīšana", Kind::Dialog) {
  setWindowFlag(Qt::WindowMinimizeButtonHint);
  setFixedSize(846, 542);
  ZQ_PARTRAUKUMI->setToolTip(
      "00:00-7:45,9:45-10:00,12:00-13:00,15:00-15:15,17:15-17:30,19:30-24:00");
  ZQ_SVETKI->setToolTip("01.01.2020,31.12.2020");

  const Fields parameters{
      {"", ZQ_ATLIK_KONTROLE},
      {"Darba laika pātraukumi", ZQ_PARTRAUKUMI},
      {"Svētku dienas", ZQ_SVETKI},
      {"Darba dienas\nkavējuma sākuma laiks", Row{Grow(dtTimeKavets), Grow(Stretch{}, 5)}},
      {"Darba stundu skaite\nmēnesī", Row{Grow(ZQ_MEN_STUNDAS), Grow(Stretch{}, 5)}},
  };
  auto* pages = new QTabWidget;
  pages->addTab(Page("tabParametri", parameters), "Parametri");
  setLayout(Column{pages, Row{Stretch{}, Saglabat, Aizvert}});

  Bind(ZQ_ATLIK_KONTROLE, N_ISI2, "ZQ_ATLIK_KONTROLE");
  Bind(ZQ_PARTRAUKUMI, N_ISI2, "ZQ_PARTRAUKUMI");
  Bind(ZQ_SVETKI, N_ISI2, "ZQ_SVETKI");
  Bind(dtTimeKavets, N_ISI2, "ZQ_DIENA_SAKAS");
  Bind(ZQ_MEN_STUNDAS, N_ISI2, "ZQ_MEN_STUNDAS");
  onClick(Saglabat, &TSysCon::SaglabatClick);
  onClick(Aizvert, &Form::close);

  N_ISI2.open(
      "SELECT ISN, ZQ_ATLIK_KONTROLE, ZQ_PARTRAUKUMI, ZQ_SVETKI, ZQ_DIENA_SAKAS, ZQ_MEN_STUNDAS "
      "FROM N_ISI2");
  N_ISI2.edit();
}

void TSysCon::FormShow() {
  // With the right to open alone the settings are only shown.
  const bool mayEdit = CheckUserRight(kRight, Right::Edit);
  Saglabat->setEnabled(mayEdit);
  ZQ_ATLIK_KONTROLE->setEnabled(mayEdit);
  ZQ_PARTRAUKUMI->setReadOnly(!mayEdit);
  ZQ_SVETKI->setReadOnly(!mayEdit);
  dtTimeKavets->setReadOnly(!mayEdit);
  ZQ_MEN_STUNDAS->setReadOnly(!mayEdit);
}

void TSysCon::SaglabatClick() {
  RequireUserRight(kRight, Right::Edit, "Jums nav tiesības labot sistēmas iestatījumus !!!");
  N_ISI2.flush();
  // Stored, an unreadable break, or breaks that leave no working time, would stop every plan and
  // terminal until they are mended here; a holiday that is no date would silently be a working day.
  RefuseUnreadable(ZQ_PARTRAUKUMI, [](const QString& text) {
    if (ShopHours{text, {}}.coversEveryDay()) {
      throw Error{"Darba laika pātraukumi aizņem visu diennakti !!!"};
    }
  });
  RefuseUnreadable(ZQ_SVETKI, &ShopHours::checkHolidays);
  try {
    PostAndLog(N_ISI2, {.number = "SYSCON"});
    N_ISI2.edit();
  } catch (const Error& error) {
    ShowMessage("Saglabāt neizdevās (2).\n" + MessageOf(error));
  }
  LoadSystemSettings(*MainFormDati);
  close();
}
