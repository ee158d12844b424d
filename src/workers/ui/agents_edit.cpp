#include "workers/ui/agents_edit.h"

#include "common/change_log.h"
#include "common/key_set.h"
#include "common/main_form_dati.h"
#include "platform/seat/clock.h"
#include "platform/ui/layout.h"
#include "workers/agents.h"
#include "workers/goods_list_rows.h"
#include "workers/tree_rows.h"

Tn_agentsEdit::Tn_agentsEdit(QWidget* owner)
    : Form(owner, "Dati par darbinieku/komandu", Kind::Dialog) {
  setWindowFlag(Qt::WindowMinimizeButtonHint);
  pgLappuses->addTab(tabAnketa(), "Anketas dati");
  pgLappuses->addTab(tabAiznemtLaiki, "Aizņemtie laiki");
  pgLappuses->addTab(tabInstrumenti, "Aprīkojums, instrumenti");
  pgLappuses->addTab(tabDarbi, "Darbi, to secība");
  setLayout(Column{pgLappuses, Row{Stretch{}, BtSave, BtClose}});
  layout()->setSizeConstraint(QLayout::SetFixedSize);

  Bind(edGNOS, N_AGENTS, "GNOS");
  Bind(VARDS_UZV, N_AGENTS, "VARDS_UZV");
  Bind(KODS, N_AGENTS, "KODS");
  Bind(MAIL, N_AGENTS, "MAIL");
  Bind(TELEFONS, N_AGENTS, "TELEFONS");
  Bind(TELEF_LINIJA, N_AGENTS, "TELEF_LINIJA");
  Bind(ISMASINA, N_AGENTS, "ISMASINA");
  Bind(BONUSA_PROC, N_AGENTS, "BONUSA_PROC");
  Bind(BLOKETS, N_AGENTS, "BLOKETS");
  Bind(MANAGER, N_AGENTS, "MANAGER");
  Bind(NEPILA_LAIKA_DARB, N_AGENTS, "NEPILA_LAIKA_DARB");
  BindText(AMATS, N_AGENTS, "AMATS");
  Bind(STRADA_NO, N_AGENTS, "STRADA_NO");
  Bind(STUNDAS_LIKME, N_AGENTS, "STUNDAS_LIKME", "0.00");

  on(pgLappuses, &QTabWidget::currentChanged, [this] {
    if (pgLappuses->currentWidget() != tabAiznemtLaiki) return;
    tabAiznemtLaiki->LoadBlockedDatesList();
    tabAiznemtLaiki->LoadBlockedWeekdaysList();
  });
  tabAiznemtLaiki->beforeStore = [this] { requireSaveRight(); };
  onClick(BtSave, &Tn_agentsEdit::SaglabatN_PRGRUPClick);
  onClick(BtClose, &Form::close);
}

QWidget* Tn_agentsEdit::tabAnketa() {
  AMATS->setEditable(true);
  // Nothing tells yet which stations a worker may use.
  btNodalas->setEnabled(false);
  const Fields person{
      {"Nosaukums", edGNOS},   {"Vārds, uzvārds", VARDS_UZV}, {"Kods", KODS},
      {"e-mail adrese", MAIL}, {"Telefons", TELEFONS},        {"Iekš. līnijas Nr", TELEF_LINIJA},
      {"Šoferis :", ISMASINA}, {"Bonusa %", BONUSA_PROC},
  };
  const Fields work{
      {"", btNodalas},
      {"Amats", AMATS},
      {"Darbā stāšanās datums", STRADA_NO},
      {"Stundas likme", STUNDAS_LIKME},
  };
  return Page("tabAnketa", Row{Grow(Column{person, BLOKETS, MANAGER, NEPILA_LAIKA_DARB, Stretch{}}),
                               Grow(Column{work, Stretch{}})});
}

void Tn_agentsEdit::FormShow() {
  pgLappuses->setCurrentWidget(pgLappuses->widget(0));
  ISMASINA->fill(Db().rows("SELECT ISN, LEFT(TRIM(GNOS) || ' ' || TRIM(COALESCE(VALSTS_NR, '')) || "
                           "' ' || COALESCE(VADITAJS, ''), 200) AS SHMASINA "
                           "FROM N_MASINA ORDER BY GNOS COLLATE LV, ISN"),
                 "SHMASINA");
  AMATS->clear();
  for (const Record& position : Db().query(
           "SELECT DISTINCT AMATS FROM N_AGENTS "
           "WHERE BLOKETS IS NULL OR BLOKETS = '' OR BLOKETS = 'F' ORDER BY AMATS COLLATE LV")) {
    AMATS->addItem(position["AMATS"].toText());
  }

  N_AGENTS.openRow(Isn);
  if (Isn != 0) {
    if (!N_AGENTS.edit()) ThrowRowIsGone();
  } else {
    N_AGENTS.append();
    N_AGENTS.set("ISMASINA", 1);
    N_AGENTS.set("STRADA_NO", Today());
  }

  const QString tools = N_AGENTS["PRECE_LIST"].toText();
  const QString works = N_AGENTS["DARBU_LIST"].toText();
  Keys keys = ParseKeySet(tools);
  std::ranges::copy(ParseKeySet(works), std::back_inserter(keys));
  const QHash<Key, QString> names = GoodsNames(keys);
  tabInstrumenti->setRows(ToolRows(tools, names));
  tabDarbi->setRows(WorkRows(works, names));

  edGNOS->setFocus();
  Tint({edGNOS}, MainFormDati->MandatoryFieldColor);
}

void Tn_agentsEdit::requireSaveRight() const {
  RequireTreeRight(kAgentsRight, SaveRight, kAgentsRows);
}

void Tn_agentsEdit::SaglabatN_PRGRUPClick() {
  requireSaveRight();
  N_AGENTS.flush();
  CheckAgentName(N_AGENTS);
  N_AGENTS.set("PRECE_LIST", RowsKeySet(tabInstrumenti->rows()));
  N_AGENTS.set("DARBU_LIST", RowsKeySet(tabDarbi->rows()));
  Isn = PostAndLog(N_AGENTS, {.number = edGNOS->text()});
  close();
}
