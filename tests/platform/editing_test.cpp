#include <QApplication>
#include <QHeaderView>

#include "platform/ui/bind.h"
#include "platform/ui/controls.h"
#include "platform/ui/grid.h"
#include "platform/ui/layout.h"
#include "support/window_test.h"

namespace {

class WorkerList : public Form {
 public:
  explicit WorkerList(QWidget* owner) : Form(owner, "Darbinieki") {
    setLayout(Column{
        Fields{{"Vārds", name}, {"Likme", rate}, {"No", since}, {"Auto", car}, {"", blocked}},
        Row{edit, save},
        grid,
    });
    Bind(name, data, "GNOS");
    Bind(rate, data, "STUNDAS_LIKME", "0.00");
    Bind(since, data, "STRADA_NO");
    Bind(car, data, "ISMASINA");
    Bind(blocked, data, "BLOKETS");
    grid->setColumns(data, {{"GNOS", "Vārds"}, {"STUNDAS_LIKME", "Likme", 60, "0.00"}});
    onClick(edit, [this] { data.edit(); });
    onClick(save, [this] { data.post(); });
    on(grid, &Grid::focused, [this] { data.cancel(); });
    car->fill(Db().rows("SELECT ISN, GNOS FROM N_MASINA"));
    data.open("SELECT * FROM N_AGENTS WHERE ISN > 1 ORDER BY ISN");
  }

  void FormActivate() override { ++activations; }

  int activations = 0;
  Dataset data{Db(), "N_AGENTS"};
  QLineEdit* name = New<QLineEdit>("name");
  QLineEdit* rate = New<QLineEdit>("rate");
  DateEdit* since = New<DateEdit>("since");
  LookupBox* car = New<LookupBox>("car");
  QCheckBox* blocked = New<QCheckBox>("blocked", "Bloķēts");
  QPushButton* edit = NewButton("edit", "Labot");
  QPushButton* save = NewButton("save", "Saglabāt");
  Grid* grid = New<Grid>("grid");
};

class Editing : public WindowTest {
 protected:
  QStringList workers() {
    return stored(
        "SELECT GNOS, STUNDAS_LIKME, STRADA_NO, ISMASINA, BLOKETS FROM N_AGENTS WHERE ISN > 1");
  }

  const Key anna = insert("N_AGENTS", {{"GNOS", "Anna"}, {"STUNDAS_LIKME", 7.125}});
  const Key baiba = insert("N_AGENTS", {{"GNOS", "Baiba"}});
  WorkerList& list = use(*new WorkerList{owner()});
};

TEST_F(Editing, EditorsFollowTheGridAndStoreWhatIsTyped) {
  EXPECT_THAT(items("grid"), ElementsAre("Anna|7,13", "Baiba|"));
  clickRow("grid", 1);
  type("name", "not editing");
  EXPECT_EQ(text("name"), "Baiba");

  click("edit");
  type("name", QString(70, u'Ē'));
  type("rate", "9.5");
  type("since", "31.01.2025");
  choose("car", "Nav noteikts");
  click("blocked");
  click("save");
  EXPECT_EQ(workers()[1], QString(60, u'Ē') + "|9,5|31.01.2025|1|T");
  EXPECT_EQ(column("grid", "Likme")[1], "9,50");
}

TEST_F(Editing, UntouchedEditorsWriteNothing) {
  click("edit");
  for (const auto* name : {"name", "rate", "since"}) click(name);
  click("save");
  EXPECT_EQ(workers()[0], "Anna|7,125|NULL|NULL|NULL");
}

TEST_F(Editing, TextThatIsNoNumberRefusesTheSave) {
  click("edit");
  type("rate", "12x");
  click("save");
  EXPECT_THAT(messages(), ElementsAre(Has("12x")));
  EXPECT_EQ(focused(), "rate");
  EXPECT_THAT(workers()[0], Has("7,125"));

  clickRow("grid", 0);
  EXPECT_EQ(text("rate"), "7,13");
}

TEST_F(Editing, ADialogDoesNotActivateItsWindowAgainButAnotherWindowDoes) {
  Form dialog{&list, "Dialogs", Form::Kind::Dialog};
  inNextDialog([&] { press(Qt::Key_Escape); });
  EXPECT_FALSE(dialog.showModal());
  press(Qt::Key_Escape);
  EXPECT_TRUE(list.isVisible());
  EXPECT_EQ(list.activations, 1);

  use(*new Form{owner(), "Cits"});
  use(list);
  EXPECT_EQ(list.activations, 2);
}

TEST_F(Editing, AStoredLayoutIsTakenOnlyWhenItFits) {
  const QString designed = list.grid->layoutText();
  list.grid->setColumnWidth(0, 222);
  list.grid->horizontalHeader()->moveSection(0, 1);
  const QString changed = list.grid->layoutText();

  Grid& fresh = *use(*new WorkerList{owner()}).grid;
  for (const auto* unfit :
       {"", "garbage", R"([{"field":"GNOS"}])", R"([{"field":"GNOS"},{"field":"X"}])"}) {
    fresh.restoreLayout(unfit);
    EXPECT_EQ(fresh.layoutText(), designed) << unfit;
  }
  fresh.restoreLayout(changed);
  EXPECT_EQ(items("grid")[0], "7,13|Anna");
  EXPECT_EQ(fresh.columnWidth(1), 222);
}

TEST_F(Editing, AWindowCanBeKeptBelowTheMainWindow) {
  Form bar{nullptr, "Josla"};
  bar.setGeometry(0, 0, 1000, 80);
  bar.present();
  Form::setMainWindow(&bar);
  list.stayBelowMainWindow(true);
  list.setGeometry(20, 10, 1200, 760);
  QApplication::processEvents();
  EXPECT_GT(list.y(), bar.frameGeometry().bottom());
  EXPECT_LE(list.frameGeometry().width(), bar.frameGeometry().width());
}

TEST(Controls, ATintFillsEditsAndTheBackgroundOfLabels) {
  const QColor color{0xC0, 0xDC, 0xC0};
  QLineEdit edit;
  QComboBox box;
  QLabel label;
  Tint({&edit, &box, &label}, color);
  EXPECT_EQ(edit.palette().color(QPalette::Base), color);
  EXPECT_EQ(box.palette().color(QPalette::Button), color);
  EXPECT_TRUE(label.autoFillBackground());
  EXPECT_EQ(label.palette().color(QPalette::Window), color);
  EXPECT_FALSE(edit.autoFillBackground());
}

}  // namespace
