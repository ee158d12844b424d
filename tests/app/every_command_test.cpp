// Every command that writes, run once cleanly and then once for each of its statements with that
// statement failing: the shop is left as it was, or as a clean run leaves it, or, for a command
// that stores its work in steps, as a clean run leaves it after one of them. The person sees one
// message, the change log claims nothing that did not happen, and the command tried again works.

#include <QDir>
#include <QScopedValueRollback>
#include <QTimer>

#include "app/ui/login_dialog.h"
#include "app/ui/main_form.h"
#include "app/ui/program.h"
#include "app/ui/settings_dialog.h"
#include "app/ui/start_form.h"
#include "calendar/ui/time_data.h"
#include "catalogue/catalogue_picker.h"
#include "catalogue/ui/goods_catalogue.h"
#include "clients/ui/client_list.h"
#include "common/rights.h"
#include "dialogs/ui/list_window.h"
#include "planning/ui/darbu_plans.h"
#include "planning/ui/plan_prepare.h"
#include "platform/db/database_error.h"
#include "platform/seat/settings.h"
#include "products/ui/produkti.h"
#include "projects/ui/pasutijumi.h"
#include "setup/setup_command.h"
#include "shopfloor/ui/work_control_window.h"
#include "shopfloor/ui/worker_terminal.h"
#include "support/person.h"
#include "support/shop_test.h"
#include "workers/days_off.h"
#include "workers/ui/agenti_sar.h"
#include "workers/ui/nodalas_sar.h"

namespace {

class EveryCommand;

/// Each table's rows, each row's values joined by "|".
using Contents = std::map<QString, QStringList>;

/// How a command stores its work.
enum class Whole {
  /// All of it or nothing.
  AtOnce,
  /// In steps, each of which is whole: say, the row first, then what its dialog adds to it.
  InSteps,
};

struct Command {
  const char* name;
  /// Brings the shop and the windows to where the person gives the command; not failed.
  std::function<void(EveryCommand&)> prepare;
  /// What the person does to give the command; each of its statements is failed in turn.
  std::function<void(EveryCommand&)> act;
  /// What the person does to try again after a failure, when it is more than the command.
  std::function<void(EveryCommand&)> again = {};
  /// Leaves out of what is compared what a run may write whatever becomes of it.
  std::function<void(Contents&)> tidy = {};
  /// What a clean run tells the person, if anything.
  QStringList tells = {};
  Whole whole = Whole::AtOnce;
  /// Whether a failure is kept from the person, the next run trying again.
  bool quiet = false;
  /// Whether the command makes its own connections, as the program's run and the installation
  /// tool do.
  bool ownConnections = false;
  /// For a command that takes long to run again, only every so many of its statements are failed,
  /// from the first, and the last.
  int failingEvery = 1;
};

void PrintTo(const Command& command, std::ostream* out) { *out << command.name; }

/// A committed state of a clean run, and what the change log said then.
struct State {
  Contents rows;
  QStringList log;
};

/// What one committed step of a clean run did: the rows it took away and those it put in, and the
/// log rows written with it or after it, before the next step.
struct Step {
  Contents removed, added;
  QStringList logged;
};

/// The first step that stored what the log row claims: a new row of its table with its key, the
/// row changed, or taken away.
std::optional<size_t> StepClaimedBy(const QString& logRow, const std::vector<Step>& steps) {
  const QString action = logRow.section('|', 0, 0);
  const QString table = logRow.section('|', 2, 2);
  const QString key = logRow.section('|', 3, 3);
  const auto holds = [&](const Contents& rows) {
    const auto found = rows.find(table);
    return found != rows.end() && std::ranges::any_of(found->second, [&](const QString& row) {
             return row.section('|', 0, 0) == key;
           });
  };
  for (size_t step = 0; step < steps.size(); ++step) {
    const bool removed = holds(steps[step].removed);
    const bool added = holds(steps[step].added);
    if ((action == "J" && added && !removed) || (action == "L" && added && removed) ||
        (action == "D" && removed && !added)) {
      return step;
    }
  }
  return std::nullopt;
}

/// The steps between each committed state of a clean run and the next.
std::vector<Step> StepsBetween(const std::vector<State>& states) {
  std::vector<Step> steps;
  for (size_t next = 1; next < states.size(); ++next) {
    Step step;
    for (const auto& [table, rows] : states[next - 1].rows) {
      QStringList removed = rows;
      QStringList added = states[next].rows.at(table);
      for (const QString& row : rows) added.removeOne(row);
      for (const QString& row : states[next].rows.at(table)) removed.removeOne(row);
      if (!removed.isEmpty()) step.removed[table] = removed;
      if (!added.isEmpty()) step.added[table] = added;
    }
    step.logged = states[next].log;
    for (const QString& row : states[next - 1].log) step.logged.removeOne(row);
    steps.push_back(step);
  }
  // A log row goes with the step that stored what it claims, though it was written before.
  for (Step& step : steps) {
    for (const QString& row : QStringList{step.logged}) {
      const auto claimed = StepClaimedBy(row, steps);
      if (!claimed || &steps[*claimed] == &step) continue;
      step.logged.removeOne(row);
      steps[*claimed].logged << row;
    }
  }
  return steps;
}

/// The choices of steps, each a bit, that done whole make the state from the one before.
std::vector<unsigned> WholeStepsMaking(const Contents& state, const Contents& before,
                                       const std::vector<Step>& steps) {
  std::vector<unsigned> choices;
  for (unsigned done = 0; done < (1U << steps.size()); ++done) {
    Contents made = before;
    bool possible = true;
    for (size_t step = 0; step < steps.size() && possible; ++step) {
      if ((done & (1U << step)) == 0) continue;
      for (const auto& [table, rows] : steps[step].removed) {
        for (const QString& row : rows) possible = possible && made[table].removeOne(row);
      }
      for (const auto& [table, rows] : steps[step].added) made[table] << rows;
    }
    if (!possible) continue;
    for (auto& [table, rows] : made) rows.sort();
    if (made == state) choices.push_back(done);
  }
  return choices;
}

/// What the log holds beyond the rows that it may hold, though one written after the commit may
/// be given up, and one may lack the old values that could not be read.
QStringList ClaimedBeyond(const QStringList& log, const QStringList& allowed) {
  QStringList claimed = log;
  for (const QString& row : allowed) {
    if (!claimed.removeOne(row)) claimed.removeOne(row.section('|', 0, 4) + "|NULL");
  }
  return claimed;
}

QString TextOf(const Value& value) { return value.isNull() ? "NULL" : value.toText(); }
/// A row's values joined by "|", as the shop's contents hold it.
QString TextOf(const Record& row) {
  QStringList values;
  for (const Value& value : row.values()) values << TextOf(value);
  return values.join('|');
}

class EveryCommand : public SeatTest, public Person, public testing::WithParamInterface<Command> {
 public:
  using SeatTest::answerWith;
  using SeatTest::answerYes;
  using SeatTest::at;
  using SeatTest::inFolder;
  using SeatTest::messagesWaiting;
  using SeatTest::writeFile;

  ~EveryCommand() override {
    Connection::observer = nullptr;
    closeWindows();
  }

  QWidget* owner() const { return owner_.get(); }
  /// The database of the run, which a command may point elsewhere before the run.
  QString database;

  /// A row of the shop's own, put in before the command.
  static Key insert(const QString& table, const Params& columns) {
    return Db().insert(table, columns);
  }

  /// The folder that holds the run's database.
  QString runFolder;

  /// A copy of the sample shop with ADMIN logged in and the windows made ready for the command,
  /// in the folder given or one of the test's own.
  void begin(const QString& run, const QString& folder = {}) {
    mayStopShort = [this] { return messagesWaiting() > 0; };
    closeWindows();
    reader_.close();
    at("18.03.2026 09:00");
    runFolder = folder.isEmpty() ? inFolder(run) : QDir{folder}.filePath(run);
    database = CopyShop(Shop::Sample, runFolder);
    if (!GetParam().ownConnections) {
      data_ = std::make_unique<TMainFormDati>();
      data_->open(database);
      data_->ReportFolder = inFolder(run);
      LoadUserRights(kAdministrator);
    }
    GetParam().prepare(*this);
    EXPECT_THAT(messages(), IsEmpty()) << "while getting ready";
    questions();
  }
  void act() { GetParam().act(*this); }
  /// The command as a person gives it after a failure: who is told that it failed stops there.
  void attempt() {
    try {
      act();
    } catch (const std::logic_error& error) {
      if (messagesWaiting() == 0) ADD_FAILURE() << "the person cannot go on: " << error.what();
    }
  }
  /// The person tries again after a failure.
  void again() {
    const auto& steps = GetParam().again;
    if (!steps) return attempt();
    try {
      steps(*this);
    } catch (const std::logic_error& error) {
      ADD_FAILURE() << "the person cannot try again: " << error.what();
    }
  }

  /// Every row of every table but the logs, as committed: read on a connection of its own.
  Contents shop() { return shopWithNewKeys({}); }
  /// The same, each key that the rows not in the shop before took shown as "*" wherever a row not
  /// in it before holds it: in its own key (ISN), a column that points to a row (IS...) or a key
  /// set (IS..._LIST). A failed run may have used up a few keys, and a retried copy may give them
  /// in another order.
  Contents shopWithNewKeys(const Contents& before) {
    if (!QFile::exists(database)) return {{"no database", {}}};
    std::map<QString, std::vector<Record>> records;
    QSet<QString> fresh;
    for (const QString& table : tables()) {
      const auto old = before.find(table);
      std::vector<Record>& its = records[table];  // an empty table too
      for (const Record& row : connection().query("SELECT * FROM " + table)) {
        its.push_back(row);
        if (old != before.end() && row.has("ISN") && !old->second.contains(TextOf(row)))
          fresh << row["ISN"].toText();
      }
    }
    Contents rows;
    for (const auto& [table, its] : records) {
      const auto old = before.find(table);
      QStringList& texts = rows[table];
      for (const Record& row : its) {
        texts << TextOf(row);
        if (old == before.end() || old->second.contains(texts.last())) continue;
        QStringList values;
        for (size_t index = 0; index < row.values().size(); ++index) {
          values << TextOf(row.values()[index]);
          if (!row.fields()[index].name.startsWith(u"IS")) continue;
          QStringList keys = values.last().split('|');
          for (QString& key : keys) key = fresh.contains(key) ? "*" : key;
          values.last() = keys.join('|');
        }
        texts.last() = values.join('|');
      }
      texts.sort();
    }
    if (GetParam().tidy) GetParam().tidy(rows);
    return rows;
  }
  /// What the change log says was done.
  QStringList changeLog() {
    if (!QFile::exists(database)) return {};
    return RowTexts(connection(),
                    "SELECT TAUSTINS, NUMURS, BAZE, ISN_BAZE, DATUMS, PIEZIMES2 FROM O_OPERACIJAS "
                    "ORDER BY ISN");
  }
  /// What committed states the command passes through as its statements run, one after the other.
  QStringList statementsWatchingSteps(std::vector<State>& states) {
    QStringList statements;
    bool reading = false;
    Connection::observer = [&](const QString& sql) {
      if (reading) return;
      statements << sql;
      reading = true;
      watch(states);
      reading = false;
    };
    act();
    Connection::observer = nullptr;
    watch(states);
    return statements;
  }
  /// Adds the shop as it stands to its states, or what the log has gained to the last of them.
  void watch(std::vector<State>& states) {
    State now{shop(), changeLog()};
    if (states.empty() || states.back().rows != now.rows) {
      states.push_back(std::move(now));
    } else {
      states.back().log = std::move(now.log);
    }
  }
  QStringList statements() {
    QStringList statements;
    Connection::observer = [&](const QString& sql) { statements << sql; };
    act();
    Connection::observer = nullptr;
    return statements;
  }

  /// Clicks the button, unless a message has just told the person that the command failed.
  void clickUnlessTold(const QString& button) {
    if (messagesWaiting() == 0) click(button);
  }

  /// Runs a command line of the installation tool, which prints what went wrong.
  void setup(const QStringList& arguments) {
    try {
      RunSetupCommand(arguments);
    } catch (const std::exception& error) {
      printed_ << QString::fromStdString(error.what());
    }
  }
  /// The messages shown, and what the installation tool printed, since the last call.
  QStringList shown() { return messages() + std::exchange(printed_, {}); }

  /// The rows of the one that the other lacks, each after its table's name.
  static QStringList rowsLacking(const Contents& from, const Contents& in) {
    QStringList lacking;
    for (const auto& [table, rows] : from) {
      QStringList left = rows;
      const auto there = in.find(table);
      if (there != in.end()) {
        for (const QString& row : there->second) left.removeOne(row);
      }
      for (const QString& row : left) lacking << table + ": " + row;
    }
    return lacking;
  }

  /// Drops the answers and dialog steps that a command stopped by its failure did not come to.
  void forgetWhatWasNotAsked() {
    forgetAnswers();
    forgetDialogs();
  }

  /// A connection of its own to the run's database.
  Connection& connection() {
    if (!reader_.isOpen()) {
      const QScopedValueRollback unobserved{Connection::observer, {}};
      reader_.open(database, {});
    }
    return reader_;
  }

 private:
  QStringList tables() {
    QStringList names;
    for (const Record& row : connection().query(
             "SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS WHERE RDB$SYSTEM_FLAG = 0 "
             "AND RDB$VIEW_BLR IS NULL AND RDB$RELATION_NAME NOT IN ('O_OPERACIJAS', "
             "'O_ERRORINFO') ORDER BY 1")) {
      names << row.values()[0].toText();
    }
    return names;
  }
  void closeWindows() {
    owner_ = std::make_unique<QWidget>();
    delete EnterPasword;
    delete StartForm;
    data_.reset();
  }

  std::unique_ptr<QWidget> owner_ = std::make_unique<QWidget>();
  std::unique_ptr<TMainFormDati> data_;
  QStringList printed_;
  Connection reader_;
};

// The windows, opened as the main menu opens them.

void Catalogue(EveryCommand& person, const QString& group) {
  person.use(Ensure(n_klprec, person.owner()));
  person.choose("TreeView1", group);
}
/// Marks the rows of the grid whose column shows one of the texts, the last one being the current.
void MarkRows(EveryCommand& person, const QString& grid, const QString& title,
              const QStringList& texts) {
  const QStringList shown = person.column(grid, title);
  bool first = true;
  for (qsizetype row = 0; row < shown.size(); ++row) {
    if (!texts.contains(shown[row])) continue;
    person.clickRow(grid, static_cast<int>(row), first ? Qt::NoModifier : Qt::ControlModifier);
    first = false;
  }
}
/// Marks those of the goods of the list that are there, the last one being the current.
void MarkGoods(EveryCommand& person, const QStringList& names) {
  MarkRows(person, "grdN_KLPREC", "Nosaukums", names);
}
void Workers(EveryCommand& person, const QString& node = {}) {
  person.use(Ensure(AgentiSar, person.owner()));
  if (!node.isEmpty()) person.choose("TreeView1", node);
}
void Stations(EveryCommand& person, const QString& node = {}) {
  person.use(Ensure(NodalasSar, person.owner()));
  if (!node.isEmpty()) person.choose("TreeView1", node);
}
void Clients(EveryCommand& person, const QString& name = {}) {
  EnsureClientListForm(person.owner());
  n_klientSaraksts->present();
  person.use(*n_klientSaraksts);
  if (!name.isEmpty()) person.clickRow("grdSaraksts", "Nosaukums", name);
}
void Stages(EveryCommand& person, const QString& name = {}) {
  EnsureKlasifikatorsForm(person.owner(), "!C");
  Klasifikators->TableName = "N_ZQ_STADIJA";
  person.use(*Klasifikators);
  if (!name.isEmpty()) person.clickRow("grdKlasifikators", "Nosaukums", name);
}
/// The projects window on the project in this row, at the page.
void Projects(EveryCommand& person, int row, const QString& page = "Projekti") {
  person.use(Ensure(Pasutijumi, person.owner()));
  person.clickRow("grdZQ_O_PASUT_HD", row);
  if (page != "Projekti") person.choose("pgProjekti", page);
}
/// The products window on the product in this row of the list by key, at the page.
void Products(EveryCommand& person, int row, const QString& page = "Produkti") {
  person.use(Ensure(Produkti, person.owner()));
  person.clickTitle("grdZQ_O_PRODUKTS", "Isn");
  person.clickRow("grdZQ_O_PRODUKTS", row);
  if (page != "Produkti") person.choose("pgProdukti", page);
}
void TimeRecords(EveryCommand& person) { person.use(Ensure(TimeData, person.owner())); }
/// The work plan, which recalculates the plan as it opens.
void WorkPlan(EveryCommand& person) {
  TDarbuPlans& plan = Ensure(DarbuPlans, person.owner());
  plan.close();
  plan.present();
  person.use(plan);
}
/// The days off of Edgars Vītols, who has a dated line and a weekly one.
void DaysOff(EveryCommand& person) {
  Db().execute(
      "UPDATE N_AGENTS SET NESTRADA_DATUMS = :DATED, NESTRADA_DIENAS = :WEEKLY "
      "WHERE GNOS = 'Edgars Vītols'",
      {{"DATED", DatedLine(At("05.03.2026"), Hours{"9:00", "15:00"})},
       {"WEEKLY", WeeklyLine(5, std::nullopt)}});
  Workers(person, "Edgars Vītols");
}

/// The worker terminal, where the worker swipes a card.
void Terminal(EveryCommand& person, const QString& card) {
  person.use(Ensure(DarbinekuEkrans, person.owner()));
  person.swipe(card);
}
/// Work control, where the controller Inese Šmite picks the roof panel's boarding, work 1074.
void WorkControl(EveryCommand& person) {
  person.use(Ensure(DarbuKontrole, person.owner()));
  person.choose("ISDARBINIEKS", "Inese Šmite");
  const QStringList works = person.column("grdZQDarbuKontrole", "Darba nosaukums");
  const QStringList products = person.column("grdZQDarbuKontrole", "Produkts");
  for (qsizetype row = 0; row < works.size(); ++row) {
    if (works[row] == "Apšūšana" && products[row] == "Pārseguma panelis")
      person.clickRow("grdZQDarbuKontrole", static_cast<int>(row));
  }
}
/// The sawyer Andris Kalniņš has started his work, and it is 15:00.
void AtWorkSince9(EveryCommand& person) {
  Terminal(person, "111");
  person.click("btDarbuSaku");
  person.at("18.03.2026 15:00");
  person.swipe("111");
}

/// A picture of one pixel.
constexpr auto kPicture =
    "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8DwHwAFBQIAX8jx0gAAAABJRU5ErkJggg"
    "==";

/// Attaches a drawing to the record being edited, in the dialog of its files.
void AttachFile(EveryCommand& person) {
  const QString drawing = person.writeFile("rasejums.pdf", "%PDF");
  person.inNextDialog([&person, drawing] {
    person.type("edKatalogs", "Rasējumi");
    person.answerWith(drawing);
    person.click("btAdd");
  });
  person.click("btFaili");
}

void FillSettings(EveryCommand& person) {
  person.use(Ensure(SysCon, person.owner()));
  person.type("ZQ_MEN_STUNDAS", "160");
  person.type("ZQ_PARTRAUKUMI", "00:00-8:00,12:00-12:30,17:00-24:00");
}

/// A dialog that the button opens, and what the person does in it.
std::function<void(EveryCommand&)> InDialog(const QString& button,
                                            std::function<void(EveryCommand&)> steps) {
  return [button, steps = std::move(steps)](EveryCommand& person) {
    person.inNextDialog([&person, steps] {
      // Told at once that the dialog could not be filled, the person closes it.
      if (person.messagesWaiting() == 0) steps(person);
    });
    person.click(button);
  };
}
std::function<void(EveryCommand&)> Click(const QString& button) {
  return [button](EveryCommand& person) { person.click(button); };
}
/// The sawyer swipes his card at the terminal, and presses the button.
std::function<void(EveryCommand&)> SwipeAnd(const QString& button) {
  return [button](EveryCommand& person) {
    person.swipe("111");
    person.click(button);
  };
}
/// Types the text into the field, and clicks the button.
std::function<void(EveryCommand&)> Typed(const QString& field, const QString& text,
                                         const QString& button) {
  return [field, text, button](EveryCommand& person) {
    person.type(field, text);
    person.click(button);
  };
}
/// Drags the node of the tree onto the other, and says yes to the move.
std::function<void(EveryCommand&)> DraggedUnder(const QString& node, const QString& under) {
  return [node, under](EveryCommand& person) {
    person.answerYes();
    person.drag("TreeView1", node, under);
  };
}
/// Says yes to the question that the button asks.
std::function<void(EveryCommand&)> Confirmed(const QString& button) {
  return [button](EveryCommand& person) {
    person.answerYes();
    person.click(button);
  };
}

/// The days off page of the worker's record, and what the person does there before closing it.
std::function<void(EveryCommand&)> OnDaysOff(std::function<void(EveryCommand&)> steps) {
  return InDialog("btEdit", [steps = std::move(steps)](EveryCommand& p) {
    p.choose("pgLappuses", "Aizņemtie laiki");
    steps(p);
    p.click("BtClose");
  });
}

const Command kCommands[] = {
    // The shop floor: the worker terminal, which after a failure waits for the card again, and
    // work control.
    {"WorkStart",
     [](EveryCommand& p) {
       // The plan gave the work to another team, which now gets the sawyers' next work.
       Db().execute("UPDATE O_ZQ_DARBUPLANS SET ISKOMANDA = 104 WHERE ISZQDARBS = 1101");
       Terminal(p, "111");
     },
     Click("btDarbuSaku"), SwipeAnd("btDarbuSaku")},
    {"ToControl", AtWorkSince9, Click("btKontrole"), SwipeAnd("btKontrole")},
    {"EndOfDay", AtWorkSince9, Click("btDienasBeigas"), SwipeAnd("btDienasBeigas")},
    {"WorkContinue",
     [](EveryCommand& p) {
       AtWorkSince9(p);
       p.click("btDienasBeigas");
       p.at("19.03.2026 08:00");
       p.swipe("111");
       EXPECT_EQ(p.text("btDarbuSaku"), "Turpināt iesākto darbu");
     },
     Click("btDarbuSaku"), SwipeAnd("btDarbuSaku")},
    {"Accept",
     [](EveryCommand& p) {
       // The plan had the work end tomorrow, so that its acceptance recalculates the plan.
       Db().execute(
           "UPDATE O_ZQ_DARBUPLANS SET TIME_END = '19.03.2026 10:00' WHERE ISZQDARBS = 1074");
       for (const auto* worker : {"141", "142"}) {
         Terminal(p, worker);
         p.click("btDarbuSaku");
       }
       p.at("18.03.2026 15:00");
       WorkControl(p);
     },
     Confirmed("btPienemt")},
    {"Refuse", WorkControl,
     InDialog("btNepienemt", [](EveryCommand& p) { p.click("btNepienemt"); })},
    {"CancelControl", WorkControl, Click("btAtceltKontroli")},
    {"WorkPictures", WorkControl,
     InDialog("btAtteli",
              [](EveryCommand& p) {
                p.answerWith("/bildes/siena.png");
                p.click("btAddAttels");
                p.click("btSave");
              })},

    // The catalogue: goods and their groups.
    {"GoodsSave",
     [](EveryCommand& p) {
       Catalogue(p, "Kokmateriāli");
       p.clickRow("grdN_KLPREC", 1);
       p.choose("Lappuses", "Dati");
       p.type("GNOS", "Brusa C24 45x220");
       p.type("PARDCENA1", "5.5");
     },
     Click("btSaveDati")},
    {"GoodsPicture",
     [](EveryCommand& p) {
       Catalogue(p, "Kokmateriāli");
       p.clickRow("grdN_KLPREC", 1);
       p.choose("Lappuses", "Dati");
       p.answerWith(p.writeFile("osb.png", QByteArray::fromBase64(kPicture)));
       p.click("Image1");
     },
     Click("btSaveDati")},
    {"GoodsNew",
     [](EveryCommand& p) {
       Catalogue(p, "Izolācija");
       p.click("NewN_KLPREC");
       p.type("GNOS", "Minerālvate 100 mm");
       p.choose("MERVIENIBA", "m2");
     },
     Click("btSaveDati")},
    {"GoodsCopy", [](EveryCommand& p) { Catalogue(p, "Kokmateriāli"); },
     [](EveryCommand& p) {
       p.click("SpKopetJaunam");
       p.type("GNOS", "Brusa C24 45x220");
       p.click("btSaveDati");
     },
     [](EveryCommand& p) {
       // The copy that could not be saved is still on the page.
       if (p.isEnabled("btSaveDati")) return p.click("btSaveDati");
       p.click("SpKopetJaunam");
       p.type("GNOS", "Brusa C24 45x220");
       p.click("btSaveDati");
     }},
    {"GoodsMove",
     [](EveryCommand& p) {
       Catalogue(p, "Kokmateriāli");
       p.clickRow("grdN_KLPREC", 1);
       p.choose("Lappuses", "Dati");
       p.choose("cmbPRECGRUP", "Izolācija");
     },
     Click("btSaveDati")},
    // Each goods is deleted and stored on its own.
    {.name = "GoodsDelete",
     .prepare =
         [](EveryCommand& p) {
           for (const auto* name : {"A", "B", "C"})
             EveryCommand::insert("N_KLPREC", {{"ISPRGRUPA", 130}, {"GNOS", name}});
           Catalogue(p, "Instrumenti");
           MarkGoods(p, {"A", "B", "C"});
         },
     .act = Confirmed("SpDzestPreci"),
     .again =
         [](EveryCommand& p) {
           MarkGoods(p, {"A", "B", "C"});
           Confirmed("SpDzestPreci")(p);
         },
     .whole = Whole::InSteps},
    {"GroupNew", [](EveryCommand& p) { Catalogue(p, "Produkti"); },
     InDialog("btJaunaGrupa",
              [](EveryCommand& p) {
                p.type("GNOS", "Jumti");
                p.choose("ISPARENT", "Produkti");
                p.click("SaglabatN_PRGRUP");
              })},
    {"GroupMove", [](EveryCommand& p) { Catalogue(p, "Sienas"); },
     InDialog("btLabotGrupu",
              [](EveryCommand& p) {
                p.choose("ISPARENT", "Materiāli");
                p.click("SaglabatN_PRGRUP");
              })},
    {"GroupDelete",
     [](EveryCommand& p) {
       EveryCommand::insert("N_PRGRUP", {{"ISPARENT", 120}, {"GNOS", "Tukša"}});
       Catalogue(p, "Tukša");
     },
     Confirmed("btDzestGrupu")},

    // Clients.
    {"ClientNew", [](EveryCommand& p) { Clients(p); },
     InDialog("NewKlients",
              [](EveryCommand& p) {
                p.type("edGNOS", "Bērzu nams, SIA");
                p.click("CheckPIRCEJS");
                p.type("PILSETA", "Cēsis");
                p.click("btSave");
              })},
    {"ClientSave", [](EveryCommand& p) { Clients(p, "Bērziņa Ilze"); },
     InDialog("EditN_KLIENT", Typed("PILSETA", "Rīga", "btSave"))},
    {"ClientCopy", [](EveryCommand& p) { Clients(p, "Čiekuru nami, SIA"); },
     InDialog("KopJaunKlients",
              [](EveryCommand& p) {
                p.type("edGNOS", "Čiekuru nami 2, SIA");
                p.type("IDKODS", "114");
                p.answerYes();  // its registration number is the source's
                p.click("btSave");
              })},
    {"ClientDelete",
     [](EveryCommand& p) {
       EveryCommand::insert("N_KLIENT", {{"GNOS", "Lieks klients"}, {"PIRCEJS", "T"}});
       Clients(p, "Lieks klients");
     },
     Confirmed("Dzest")},

    // Workers and teams.
    // A new worker, station or stage is stored before its dialog opens.
    {.name = "WorkerNew",
     .prepare = [](EveryCommand& p) { Workers(p); },
     .act = InDialog("btNew",
                     [](EveryCommand& p) {
                       p.type("edGNOS", "Anna Bērziņa");
                       p.type("KODS", "171");
                       p.click("BtSave");
                     }),
     .whole = Whole::InSteps},
    {.name = "TeamMemberNew",
     .prepare = [](EveryCommand& p) { Workers(p, "Zāģētāji"); },
     .act = InDialog("btNewSub", Typed("edGNOS", "Jānis Zāģis", "BtSave")),
     .whole = Whole::InSteps},
    {"WorkerSave", [](EveryCommand& p) { Workers(p, "Uldis Žagars"); },
     InDialog("btEdit", Typed("STUNDAS_LIKME", "8,5", "BtSave"))},
    {"WorkerCopy", [](EveryCommand& p) { Workers(p, "Uldis Žagars"); },
     InDialog("btCopy", Typed("edGNOS", "Uldis Žagars 2", "BtSave"))},
    {"TeamWorks", [](EveryCommand& p) { Workers(p, "Zāģētāji"); },
     InDialog("btEdit",
              [](EveryCommand& p) {
                p.choose("pgLappuses", "Darbi, to secība");
                p.inNextDialog([&p] {
                  p.choose("TreeView1", "Darbi");
                  p.type("shMeklet", "Apšūšana\r");
                  p.doubleClickRow("grdN_KLPREC", 0);
                });
                p.click("btAddDarbs");
                p.clickUnlessTold("BtSave");
              })},
    {"WorkerDaysOff", [](EveryCommand& p) { Workers(p, "Edgars Vītols"); },
     InDialog("btEdit",
              [](EveryCommand& p) {
                p.choose("pgLappuses", "Aizņemtie laiki");
                p.type("edDatums", "05.03.2026");
                p.click("btAddDatums");
                p.click("BtClose");
              })},
    // A member is taken out of the team; a worker of no team is deleted.
    {"TeamMemberDetach",
     [](EveryCommand& p) {
       EveryCommand::insert("N_AGENTS", {{"ISPARENT", 101}, {"GNOS", "Māceklis"}});
       Workers(p, "Māceklis");
     },
     Click("btDelete")},
    {"WorkerDelete",
     [](EveryCommand& p) {
       EveryCommand::insert("N_AGENTS", {{"ISPARENT", 0}, {"GNOS", "Māceklis"}});
       Workers(p, "Māceklis");
     },
     Confirmed("btDelete")},
    {"TeamCopy", [](EveryCommand& p) { Workers(p, "Zāģētāji"); }, Click("btCopy")},
    {"DatedDayOffDelete", DaysOff, OnDaysOff([](EveryCommand& p) {
       p.clickRow("lstBloketDatumi", 0);
       p.click("btDelDatums");
     })},
    {"WeeklyDayOffNew", DaysOff, OnDaysOff([](EveryCommand& p) {
       p.choose("cmbNedelasDienas", "Otrdiena");
       p.click("btAddNedela");
     })},
    {"WeeklyDayOffDelete", DaysOff, OnDaysOff([](EveryCommand& p) {
       p.clickRow("lstBloketNedela", 0);
       p.click("btDeleteNedela");
     })},
    {"WorkerMove", [](EveryCommand& p) { Workers(p); }, DraggedUnder("Uldis Žagars", "Zāģētāji")},

    // Stations and stores.
    {.name = "StationNew",
     .prepare = [](EveryCommand& p) { Stations(p); },
     .act = InDialog("btNew", Typed("edGNOS", "Logu līnija", "BtSave")),
     .whole = Whole::InSteps},
    {.name = "StationNewUnder",
     .prepare = [](EveryCommand& p) { Stations(p, "Sienu līnija"); },
     .act = InDialog("btJaunsZemTekosa", Typed("edGNOS", "Sienu līnija 2", "BtSave")),
     .whole = Whole::InSteps},
    {"StationSave", [](EveryCommand& p) { Stations(p, "Sienu līnija"); },
     InDialog("btEdit",
              [](EveryCommand& p) {
                p.type("edGNOS", "Sienu līnija A");
                p.click("BAZE_FLAG");
                p.click("BtSave");
              })},
    {"StationDelete",
     [](EveryCommand& p) {
       EveryCommand::insert("N_DEPART", {{"ISPARENT", 0}, {"GNOS", "Lieka"}});
       Stations(p, "Lieka");
     },
     Confirmed("btDzest")},
    {"StationMove", [](EveryCommand& p) { Stations(p); },
     DraggedUnder("Gatavā produkcija", "Sienu līnija")},
    {.name = "StationToTop",
     .prepare = [](EveryCommand& p) { Stations(p, "Sienu līnija"); },
     .act = Confirmed("Prvietotdotogrupuuzpirmolmeni1"),
     .tells = {"Pārvietošana notikusi"}},

    // Project stages.
    {"StageNew", [](EveryCommand& p) { Stages(p); },
     InDialog("btJauns", Typed("GNOS", "Montāža", "btSave"))},
    {"StageSave", [](EveryCommand& p) { Stages(p, "Projektēšana"); },
     InDialog("btLabot", Typed("GNOS", "Projektēšana un tāme", "btSave"))},
    {.name = "StageCopy",
     .prepare = [](EveryCommand& p) { Stages(p, "Projektēšana"); },
     .act = InDialog("btKopet", Typed("GNOS", "Projektēšana 2", "btSave")),
     .whole = Whole::InSteps},
    {"StageDelete",
     [](EveryCommand& p) {
       EveryCommand::insert("N_ZQ_STADIJA", {{"KODS", "9"}, {"GNOS", "Lieka"}});
       Stages(p, "Lieka");
     },
     Confirmed("btDzest")},

    // Projects, their notes, specification rows and attached files.
    {"ProjectNew",
     [](EveryCommand& p) {
       Projects(p, 0);
       p.click("BtNew");
       p.type("NUMURS", "P-105");
       p.type("GNOS", "Pirts");
       p.choose("ISKLIENT", "Bērziņa Ilze");
     },
     Click("BtSave")},
    {"ProjectSave",
     [](EveryCommand& p) {
       Projects(p, 1);
       p.click("BtEdit");
       p.type("GNOS", "Ģimenes māja \"Ozoli\"");
       p.choose("ISSTADIJA", "Nodots");
     },
     Click("BtSave")},
    {"ProjectCopy", [](EveryCommand& p) { Projects(p, 1); }, Click("btCopyProjekts")},
    {"ProjectDelete",
     [](EveryCommand& p) {
       EveryCommand::insert("O_ZQ_PASUT_HD", {{"ISKLIENT", 101},
                                              {"ISSTADIJA", 101},
                                              {"DATUMS", At("10.03.2026")},
                                              {"NUMURS", "N-1"},
                                              {"GNOS", "Dārza nojume"}});
       p.use(Ensure(Pasutijumi, p.owner()));
       p.clickRow("grdZQ_O_PASUT_HD", "Numurs", "N-1");
     },
     Confirmed("BtDelete")},
    {"FilesAttach",
     [](EveryCommand& p) {
       Projects(p, 1);
       p.click("BtEdit");
       AttachFile(p);
     },
     Click("BtSave")},
    {"NoteNew",
     [](EveryCommand& p) {
       Projects(p, 1, "Piezīmes");
       p.click("btNewPiezimes");
       p.type("GNOS_PIEZIMES", "Zvans");
     },
     Click("btSavePiezimes")},
    {"NoteSave",
     [](EveryCommand& p) {
       Projects(p, 1, "Piezīmes");
       p.click("btEditPiezimes");
       p.type("GNOS_PIEZIMES", "Otrā tikšanās");
     },
     Click("btSavePiezimes")},
    {"NoteDelete", [](EveryCommand& p) { Projects(p, 1, "Piezīmes"); },
     Confirmed("btDeletePiezimes")},
    {"SpecificationRowNew",
     [](EveryCommand& p) {
       Projects(p, 1, "Specifikācija");
       p.click("btNewSpec");
       PickFromCatalogue(p, "btSpecifikacija", "Tvaika");
       PickFromCatalogue(p, "btSpecifProdukts", "Jumta");
       p.choose("cmbSpecIsklient", "Siltuma nams, SIA");
       p.type("DAUDZUMS", "12");
     },
     Click("btSaveSpec")},
    {"SpecificationRowSave",
     [](EveryCommand& p) {
       Projects(p, 1, "Specifikācija");
       p.click("btEditSpec");
       p.type("DAUDZUMS", "40");
     },
     Click("btSaveSpec")},
    {"SpecificationRowDelete", [](EveryCommand& p) { Projects(p, 1, "Specifikācija"); },
     Confirmed("btDeleteSpec")},
    // Each marked row is deleted and stored on its own.
    {.name = "SpecificationRowsDelete",
     .prepare =
         [](EveryCommand& p) {
           Projects(p, 1, "Specifikācija");
           MarkRows(p, "grdZQ_O_SPEC", "Vieta", {"Karkass"});
         },
     .act = Confirmed("btDeleteSpec"),
     .again =
         [](EveryCommand& p) {
           MarkRows(p, "grdZQ_O_SPEC", "Vieta", {"Karkass"});
           Confirmed("btDeleteSpec")(p);
         },
     .whole = Whole::InSteps},

    // Products, their works and materials.
    {"ProductNew",
     [](EveryCommand& p) {
       Products(p, 0);
       p.click("btNewProdukts");
       p.choose("ISZQPASUTHD", "Ģimenes māja \"Liepas\"");
       PickFromCatalogue(p, "btProdukts", "Jumta");
       p.type("GNOS_MAJA", "Liepas");
       p.choose("ISNODALA", "Jumtu līnija");
     },
     Click("btSaveProdukts")},
    {"ProductSave",
     [](EveryCommand& p) {
       Products(p, 7);
       p.click("btEditProdukts");
       p.type("GNOS_MAJA", "Ģimenes māja \"Ozoli\"");
     },
     Click("btSaveProdukts")},
    {"ProductRelease",
     [](EveryCommand& p) {
       Products(p, 11);
       p.click("btEditProdukts");
       p.click("VAR_DARBU");
     },
     Click("btSaveProdukts")},
    {"ProductFilesAttach",
     [](EveryCommand& p) {
       Products(p, 7);
       p.click("btEditProdukts");
       AttachFile(p);
     },
     Click("btSaveProdukts")},
    {"ProductCopy", [](EveryCommand& p) { Products(p, 7); }, Click("btCopyProdukts")},
    {"ProductDelete",
     [](EveryCommand& p) {
       EveryCommand::insert("O_ZQ_PRODUKTS", {{"ISZQPASUTHD", 104},
                                              {"ISNODALA", 104},
                                              {"ISPRODUKTS", 402},
                                              {"GNOS_MAJA", "Šķūnis"},
                                              {"STATUSS", 0}});
       Products(p, 12);
     },
     Confirmed("btDeleteProdukts")},
    {.name = "ProductsDelete",
     .prepare =
         [](EveryCommand& p) {
           for (const auto* house : {"Šķūnis", "Klēts"}) {
             EveryCommand::insert("O_ZQ_PRODUKTS", {{"ISZQPASUTHD", 104},
                                                    {"ISNODALA", 104},
                                                    {"ISPRODUKTS", 402},
                                                    {"GNOS_MAJA", house},
                                                    {"STATUSS", 0}});
           }
           Products(p, 0);
           MarkRows(p, "grdZQ_O_PRODUKTS", "Māja", {"Šķūnis", "Klēts"});
         },
     .act = Confirmed("btDeleteProdukts"),
     .again =
         [](EveryCommand& p) {
           MarkRows(p, "grdZQ_O_PRODUKTS", "Māja", {"Šķūnis", "Klēts"});
           Confirmed("btDeleteProdukts")(p);
         },
     .whole = Whole::InSteps},
    {"WorkSave",
     [](EveryCommand& p) {
       Products(p, 9, "Darbi un materiāli");  // handed over today
       p.clickRow("grdZQ_O_DARBI", 0);
       p.click("btEditDarbi");
       p.choose("KONTROLE", "Pieņemts");
       p.type("dtStarplaiks", "1:30:00");
       p.type("STUNDU_SK", "7,5");
     },
     Click("btSaveDarbi")},
    {"WorkNew",
     [](EveryCommand& p) {
       Products(p, 11, "Darbi un materiāli");
       p.click("btNewDarbi");
       PickFromCatalogue(p, "btDarbs", "Iepakošana");
       p.type("DARBINIEKU_SK", "1");
       p.type("STUNDU_SK", "2");
     },
     Click("btSaveDarbi")},
    {"WorkDelete", [](EveryCommand& p) { Products(p, 11, "Darbi un materiāli"); },
     Confirmed("btDeleteDarbi")},
    {"WorkOrder",
     [](EveryCommand& p) {
       Db().execute("UPDATE O_ZQ_DARBI SET ISPARENT = NULL WHERE ISZQPRODUKTS = 112");
       Products(p, 11, "Darbi un materiāli");
     },
     Click("btAtjaunotSecibu")},
    {"MaterialNew",
     [](EveryCommand& p) {
       Products(p, 11, "Darbi un materiāli");
       p.choose("pgDarbiMateriali", "Materiāli");
       p.click("btNewMateriali");
       PickFromCatalogue(p, "btMaterials", "Naglas");
       p.type("DAUDZUMS", "3");
     },
     Click("btSaveMateriali")},
    {"MaterialSave",
     [](EveryCommand& p) {
       Products(p, 11, "Darbi un materiāli");
       p.choose("pgDarbiMateriali", "Materiāli");
       p.click("btEditMateriali");
       p.type("DAUDZUMS", "33");
     },
     Click("btSaveMateriali")},
    {"MaterialDelete",
     [](EveryCommand& p) {
       Products(p, 11, "Darbi un materiāli");
       p.choose("pgDarbiMateriali", "Materiāli");
     },
     Confirmed("btDeleteMateriali")},

    // Time records.
    {"TimeRecordNew",
     [](EveryCommand& p) {
       TimeRecords(p);
       p.click("BtNew");
       p.choose("ISAGENTS", "Uldis Žagars");
       p.choose("ISNODALA", "Gatavā produkcija");
       p.choose("cmbProdukts", "Starpsienas panelis");
       p.choose("ISZQDARBI", "Iepakošana");
       p.type("dtTimeNo", "10:15:00");
     },
     Click("BtSave")},
    {"TimeRecordSave",
     [](EveryCommand& p) {
       TimeRecords(p);
       p.click("BtEdit");
       p.type("dtTimeLidz", "16:30:00");
     },
     Click("BtSave")},
    {"TimeRecordDelete", [](EveryCommand& p) { TimeRecords(p); }, Confirmed("BtDelete")},

    // The system's settings, and the plan.
    {"Settings", FillSettings, Click("Saglabat"),
     // The dialog closes after a failure too.
     [](EveryCommand& p) {
       FillSettings(p);
       p.click("Saglabat");
     }},
    {"PlanRecalculation", [](EveryCommand& p) { p.use(Ensure(DarbuPlansPrepare, p.owner())); },
     Click("btAtskVeidot")},
    {"PlanOnOpening", [](EveryCommand&) {}, WorkPlan},
    {"PlanRefresh",
     [](EveryCommand& p) {
       WorkPlan(p);
       // Another seat gives the sawyers' next work more hours.
       Db().execute("UPDATE O_ZQ_DARBI SET STUNDU_SK = 12 WHERE ISN = 1101");
     },
     Click("btRefresh")},

    // A day of the program: the log-on row, the locked days, the log-off row.
    {.name = "ProgramRun",
     .prepare =
         [](EveryCommand& p) {
           // The shop locks the days that are a week old when a program starts.
           p.connection().execute("UPDATE N_ISI SET ISIBLOKDIENAS = 7");
           p.connection().insert("O_DIENAS", {{"DATUMS", At("10.03.2026")}, {"FLAG", "F"}});
           Settings{"Bazes"}.setText("PARAUGS", p.database);
         },
     .act =
         [](EveryCommand& p) {
           // The person logs in, and at once ends the work.
           QTimer ending;
           QObject::connect(&ending, &QTimer::timeout, [&] {
             if (!MainForm || !MainForm->isVisible()) return;
             p.use(*MainForm);
             p.click("spBeigtDarbu");
           });
           ending.start();
           p.inNextDialog([&p] { p.click("btOK"); });
           RunProgram("dd.MM.yyyy");
         },
     // The log-off row says how the run ended, a failure too.
     .tidy =
         [](Contents& shop) {
           for (QString& row : shop["O_LOGON"]) row = row.section('|', 0, 3);
         },
     // The user's row, the log-on row, the locked days and the log-off row are each stored when
     // they are written, and the program goes on without those of them that fail.
     .whole = Whole::InSteps,
     .quiet = true,
     .ownConnections = true},

    // The installation tool.
    {.name = "SetupUser",
     .prepare = [](EveryCommand&) {},
     .act =
         [](EveryCommand& p) {
           p.setup({"user", p.database, "anna", "--stations", "12,40", "--rights", "!E_TTFF"});
         },
     .ownConnections = true},
    {.name = "SetupUserAgain",
     .prepare =
         [](EveryCommand& p) {
           p.setup({"user", p.database, "anna", "--stations", "12", "--rights", "!F_TFFF"});
         },
     .act =
         [](EveryCommand& p) {
           p.setup({"user", p.database, "anna", "--stations", "12,40", "--rights", "!E_TTFF"});
         },
     .ownConnections = true},
    {.name = "SetupCreate",
     .prepare =
         [](EveryCommand& p) { p.database = QDir{p.runFolder}.filePath("jauna/DB/PRECES.GDB"); },
     .act =
         [](EveryCommand& p) {
           p.setup({"create", p.database, "--company", "SIA Ozols"});
         },
     .ownConnections = true,
     .failingEvery = 20},
};

TEST_P(EveryCommand, FailingAnyOfItsStatementsLeavesTheShopWhole) {
  const Command& command = GetParam();
  begin("reference");
  const Contents before = shop();
  const QStringList loggedBefore = changeLog();
  std::vector<State> states;
  const QStringList statements =
      command.whole == Whole::InSteps ? statementsWatchingSteps(states) : this->statements();
  const Contents complete = shop();
  const Contents completeWithNewKeys = shopWithNewKeys(before);
  const std::vector<Step> steps = StepsBetween(states);
  ASSERT_LE(steps.size(), 12U) << "too many steps to try every choice of them";
  const QStringList logged = changeLog();
  ASSERT_TRUE(complete != before) << "the command wrote nothing: " << shown().join("\n");
  EXPECT_EQ(shown(), command.tells) << "a clean run";
  questions();

  std::vector<int> failed;
  for (int failing = 1; failing <= std::ssize(statements); failing += command.failingEvery)
    failed.push_back(failing);
  if (!failed.empty() && failed.back() != std::ssize(statements))
    failed.push_back(static_cast<int>(statements.size()));
  for (const int failing : failed) {
    SCOPED_TRACE("statement " + std::to_string(failing) + ": " +
                 statements[failing - 1].left(200).toStdString());
    begin(QString{"run%1"}.arg(failing));
    // Every other statement meets a row that another seat holds, the rest a failure of any kind.
    const bool conflict = failing % 2 == 1;
    FailStatementNumber(failing,
                        conflict ? DatabaseError::Cause::Conflict : DatabaseError::Cause::Other);
    attempt();
    Connection::observer = nullptr;
    forgetWhatWasNotAsked();
    const Contents after = shop();
    const QStringList messages = shown();
    const QStringList log = changeLog();
    questions();
    const bool asBefore = after == before;
    if (asBefore) {
      EXPECT_EQ(log, loggedBefore) << "the log claims what did not happen";
      if (command.quiet) {
        EXPECT_THAT(messages, IsEmpty());
      } else {
        EXPECT_EQ(messages.size(), 1) << messages.join("\n");
        // The program's own words; the server's would be its own.
        if (conflict && !messages.isEmpty()) {
          EXPECT_THAT(messages[0], Not(Has(kInjectedFailure)));
        }
      }
    } else if (after == complete) {
      EXPECT_THAT(ClaimedBeyond(log, logged), IsEmpty()) << "the log claims what did not happen";
      EXPECT_LE(messages.size(), command.tells.size() + 1) << messages.join("\n");
    } else if (const auto choices = WholeStepsMaking(after, before, steps); !choices.empty()) {
      // Only log rows of the steps that were stored.
      QStringList claimed = log;
      for (const unsigned done : choices) {
        QStringList allowed = loggedBefore;
        for (size_t step = 0; step < steps.size(); ++step) {
          if ((done & (1U << step)) != 0) allowed << steps[step].logged;
        }
        if (const QStringList beyond = ClaimedBeyond(log, allowed); beyond.size() < claimed.size())
          claimed = beyond;
      }
      EXPECT_THAT(claimed, IsEmpty()) << "the log claims a step that was not stored";
      EXPECT_LE(messages.size(), command.tells.size() + 1) << messages.join("\n");
    } else {
      ADD_FAILURE() << "left half done\nmissing " << rowsLacking(complete, after).join("\n")
                    << "\nextra " << rowsLacking(after, complete).join("\n");
    }

    // The person tries again what did not get done.
    if (after == complete) continue;
    again();
    forgetWhatWasNotAsked();
    EXPECT_EQ(shown(), command.tells) << "tried again";
    questions();
    if (asBefore) {
      const Contents retried = shopWithNewKeys(before);
      EXPECT_TRUE(retried == completeWithNewKeys)
          << "tried again\nmissing " << rowsLacking(completeWithNewKeys, retried).join("\n")
          << "\nextra " << rowsLacking(retried, completeWithNewKeys).join("\n");
    }
  }
  RecordProperty("statements", static_cast<int>(statements.size()));
  std::cout << command.name << ": " << failed.size() << " of " << statements.size()
            << " statements failed in turn\n";
}

/// A small file system of the test's own, mounted for the test FullDisk; elsewhere none.
QString FullDisk() { return qEnvironmentVariable("KALVETRA_FULL_DISK"); }

/// Fills the database's free pages with error rows, which the shop's contents leave out, committed
/// a few at a time until the file can grow no more.
void FillFreePages(Connection& db) {
  for (const int rows : {1000, 10, 1}) {
    const QString fill =
        QString{
            "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < %1) DO BEGIN "
            "INSERT INTO O_ERRORINFO (GNOS, PROGRAMMA, LOGA_NOS) VALUES ('Pilns disks', "
            "LPAD('', 200, UUID_TO_CHAR(GEN_UUID())), LPAD('', 200, UUID_TO_CHAR(GEN_UUID()))); "
            "I = I + 1; END END"}
            .arg(rows);
    try {
      for (;;) db.execute(fill);
    } catch (const DatabaseError&) {
      // The next, smaller rows may still fit.
    }
  }
}

/// Writes into the folder until its file system has no room left.
void FillUp(const QString& folder) {
  QFile filler{QDir{folder}.filePath("filler")};
  ASSERT_TRUE(filler.open(QFile::WriteOnly | QFile::Unbuffered));
  for (const int size : {1 << 20, 4096, 1}) {
    const QByteArray block(size, 'x');
    while (filler.write(block) == size) {
    }
  }
}

TEST_P(EveryCommand, OnAFullDiskFailsSayingSoOrIsDone) {
  const QString disk = FullDisk();
  if (disk.isEmpty()) GTEST_SKIP() << "run by the test FullDisk, on a file system of its own";
  const Command& command = GetParam();
  begin("reference");
  const Contents before = shop();
  std::vector<State> states;
  if (command.whole == Whole::InSteps) {
    statementsWatchingSteps(states);
  } else {
    act();
  }
  const Contents complete = shop();
  const std::vector<Step> steps = StepsBetween(states);
  shown();
  questions();

  QDir{QDir{disk}.filePath("full")}.removeRecursively();
  begin("full", disk);
  FillUp(disk);
  if (QFile::exists(database)) FillFreePages(connection());
  attempt();
  forgetWhatWasNotAsked();
  QFile::remove(QDir{disk}.filePath("filler"));
  const Contents after = shop();
  const QStringList messages = shown();
  questions();
  if (after == complete) {
    EXPECT_EQ(messages, command.tells);
  } else {
    EXPECT_TRUE(after == before || !WholeStepsMaking(after, before, steps).empty())
        << "left half done\nmissing " << rowsLacking(complete, after).join("\n") << "\nextra "
        << rowsLacking(after, complete).join("\n");
    if (!command.quiet) {
      // The program's words first, then the engine's, which say what could not be written.
      ASSERT_EQ(messages.size(), 1) << messages.join("\n");
      const QString kDiskFull = DatabaseError::kDiskFullText;
      EXPECT_THAT(messages[0], Has(kDiskFull));
      EXPECT_FALSE(messages[0].section(kDiskFull, 1).trimmed().isEmpty()) << messages[0];
    }
  }
  std::cout << command.name << (after == complete ? ": done" : ": failed") << " on a full disk\n";
}

INSTANTIATE_TEST_SUITE_P(Commands, EveryCommand, testing::ValuesIn(kCommands),
                         [](const auto& info) { return std::string{info.param.name}; });

}  // namespace
