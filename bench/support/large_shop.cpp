#include "support/large_shop.h"

#include <deque>
#include <map>
#include <random>

#include "common/key_set.h"
#include "common/main_form_dati.h"
#include "platform/db/unit_of_work.h"
#include "platform/seat/clock.h"
#include "setup/new_database.h"

namespace {

/// A run of keys.
struct Range {
  Key first;
  int count;
  Key operator[](int index) const { return first + index % count; }
};

constexpr Key kBaseStore = 101;
constexpr Key kMainStore = 102;
constexpr Range kStations{111, 20}, kTeams{101, 40}, kWorkers{1001, 200}, kStages{101, 5};
constexpr Range kBuyers{101, 4500}, kSuppliers{4601, 500}, kGroups{101, 100};
constexpr Range kGoods{101, 20'000}, kWorkKinds{101, 40}, kProductKinds{141, 200};
constexpr Range kMaterials{341, 2000};  // those in use, of the rest of the goods
constexpr Range kProjects{101, 2000}, kProducts{101, 10'000}, kWorks{101, 100'000};
constexpr int kTeamSize = 5, kSkills = 5, kWorksPerProduct = 10, kFinishedProducts = 9000;
constexpr int kBusyTeams = 30;

// Each team finishes three works a day, one in each of these stretches.
constexpr std::array<std::pair<Duration, Duration>, 3> kShifts{{{8h, 12h}, {13h, 15h}, {15h, 17h}}};
constexpr int kWorksPerDay = kTeams.count * kShifts.size();
constexpr int kDays = kFinishedProducts * kWorksPerProduct / kWorksPerDay;

class LargeShop {
 public:
  void make() {
    for (Moment day = Today() - Days{1}; std::ssize(workdays_) < kDays; day -= Days{1}) {
      if (ToQDate(day).dayOfWeek() <= Qt::Friday) workdays_.push_front(day);
    }
    Db().execute(
        "UPDATE N_ISI2 SET ZQ_PARTRAUKUMI = '00:00-8:00,12:00-13:00,17:00-24:00', "
        "ZQ_DIENA_SAKAS = '30.12.1899 08:05', ZQ_MEN_STUNDAS = 168, ZQ_ATLIK_KONTROLE = 1");
    addPlacesAndPeople();
    addClientsAndGoods();
    for (int product = 0; product < kProducts.count; ++product) addProduct(product);
    for (const auto& [place, quantity] : stock_) {
      add("O_TEKATLIK", {{"ISPRECE", place.first},
                         {"ISNODALA", place.second},
                         {"NELEGALIZ", "F"},
                         {"ATLIKUMS", quantity}});
    }
  }

 private:
  static Key add(const QString& table, const Params& columns) {
    return Db().insert(table, columns);
  }
  int below(int limit) { return static_cast<int>(random_() % static_cast<unsigned>(limit)); }
  Key any(Range range) { return range[below(range.count)]; }
  static Key skill(int team, int index) { return kWorkKinds[team + index * 8]; }

  QString name(Key key) {
    static const QStringList kWords =
        QString{
            "Ābele Bērzs Ciedrs Čiekurs Dzērve Egle Ēna Gaisma Ieva Kļava Liepa Madara Niedre "
            "Ozols Priede Rota Saule Šalka Tērauds Upe Vītols Zeme Žubīte"}
            .split(' ');
    const int count = static_cast<int>(kWords.size());
    const QString& first = kWords[below(count)];
    return first + ' ' + kWords[below(count)].toLower() + ' ' + QString::number(key);
  }

  void addPlacesAndPeople() {
    add("N_DEPART",
        {{"ISN", kBaseStore}, {"ISPARENT", 0}, {"GNOS", "Noliktava"}, {"BAZE_FLAG", "T"}});
    add("N_DEPART",
        {{"ISN", kMainStore}, {"ISPARENT", 0}, {"GNOS", "Gatavais"}, {"GALV_NODALA", "T"}});
    for (int i = 0; i < kStations.count; ++i)
      add("N_DEPART", {{"ISN", kStations[i]}, {"ISPARENT", 0}, {"GNOS", name(kStations[i])}});
    for (int i = 0; i < kStages.count; ++i)
      add("N_ZQ_STADIJA", {{"ISN", kStages[i]}, {"GNOS", name(kStages[i])}, {"COLOR", i * 40}});
    for (int team = 0; team < kTeams.count; ++team) {
      Keys skills;
      for (int i = 0; i < kSkills; ++i) skills.push_back(skill(team, i));
      add("N_AGENTS", {{"ISN", kTeams[team]},
                       {"ISPARENT", 0},
                       {"GNOS", name(kTeams[team])},
                       {"DARBU_LIST", KeySetText(skills)}});
      for (int member = 0; member < kTeamSize; ++member) {
        const Key worker = kWorkers[team * kTeamSize + member];
        add("N_AGENTS", {{"ISN", worker},
                         {"ISPARENT", kTeams[team]},
                         {"GNOS", name(worker)},
                         {"KODS", worker},
                         {"STUNDAS_LIKME", 8 + member},
                         {"DARBU_LIST", KeySetText(skills)}});
      }
    }
  }

  void addClientsAndGoods() {
    for (Key client = kBuyers.first; client < kSuppliers.first + kSuppliers.count; ++client) {
      const bool buys = client < kSuppliers.first;
      add("N_KLIENT", {{"ISN", client},
                       {"GNOS", name(client)},
                       {"IDKODS", client},
                       {"PIRCEJS", buys ? "T" : "F"},
                       {"PIEGADAT", buys ? "F" : "T"},
                       {"ISBANKA", 1},
                       {"ISKLGRUPA", 1},
                       {"ISKLAGENTS", 1},
                       {"ISPAPGRUP1", 1},
                       {"ISLICENC", 1},
                       {"ISAPMAKSVEIDS", 1}});
    }
    for (int i = 0; i < kGroups.count; ++i) {
      add("N_PRGRUP", {{"ISN", kGroups[i]},
                       {"ISPARENT", i < 10 ? 0 : kGroups[i % 10]},
                       {"GNOS", name(kGroups[i])}});
    }
    for (int i = 0; i < kGoods.count; ++i) {
      const Key goods = kGoods[i];
      add("N_KLPREC", {{"ISN", goods},
                       {"ISPRGRUPA", kGroups[i]},
                       {"GNOS", name(goods)},
                       {"ARTIKULS", goods},
                       {"MERVIENIBA", "gab"},
                       {"NODOKLIS", 21},
                       {"PARDCENA1", 1 + below(50)},
                       {"ISPRKLIENT", any(kSuppliers)},
                       {"PAKALPOJ", i < kWorkKinds.count ? "T" : "F"},
                       {"ISPAPILDGRUP1", 1},
                       {"ISPAPILDGRUP2", 1},
                       {"ISPAPILDGRUP3", 1}});
      if (goods >= kMaterials.first) stock_[{goods, kBaseStore}] = 2000;
    }
  }

  Moment firstDayOf(int product) const {
    return workdays_[static_cast<size_t>(
        std::min(product * kWorksPerProduct / kWorksPerDay, kDays - 1))];
  }

  void addProduct(int product) {
    constexpr int kPerProject = kProducts.count / kProjects.count;
    const Key project = kProjects[product / kPerProject];
    const Moment day = firstDayOf(product);
    if (product % kPerProject == 0) {
      add("O_ZQ_PASUT_HD", {{"ISN", project},
                            {"ISKLIENT", any(kBuyers)},
                            {"ISSTADIJA", any(kStages)},
                            {"DATUMS", day},
                            {"NUMURS", project},
                            {"GNOS", name(project)},
                            {"STADIJA_DATUMS", day}});
    }
    const Key station = any(kStations);
    const Key kind = any(kProductKinds);
    const Days term{14 + std::max(product - kFinishedProducts, 0) / 6};
    add("O_ZQ_PRODUKTS", {{"ISN", kProducts[product]},
                          {"ISZQPASUTHD", project},
                          {"ISNODALA", station},
                          {"ISPRODUKTS", kind},
                          {"GNOS_MAJA", name(project)},
                          {"STATUSS", 1},
                          {"VAR_DARBU", 1},
                          {"NODOTS_RAZ", day},
                          {"TERMINS", day + term}});
    for (int step = 0; step < kWorksPerProduct; ++step) addWork(product, step, station);
    if (product < kFinishedProducts) addOrderAndDelivery(kProducts[product], kind, day);
  }

  void addWork(int product, int step, Key station) {
    const int index = product * kWorksPerProduct + step;
    const Key work = kWorks[index];
    const bool finished = product < kFinishedProducts;
    const bool running = !finished && step == 0 && product - kFinishedProducts < kBusyTeams;
    const int team = (finished ? index : product + step * 7) % kTeams.count;
    const auto [from, to] = kShifts[static_cast<size_t>(index % kWorksPerDay / kTeams.count)];
    const Moment day = firstDayOf(product);

    order_ = step == 0 ? 0 : order_ + work - 1;
    Params columns{{"ISN", work},
                   {"ISZQPRODUKTS", kProducts[product]},
                   {"ISPRECE", skill(team, below(kSkills))},
                   {"ISPARENT_LIST", step == 0 ? Value{} : KeySetText({work - 1})},
                   {"ISPARENT", order_},
                   {"DARBINIEKU_SK", kTeamSize},
                   {"STUNDU_SK", 1 + below(6)},
                   {"NETO_SUMMA", 100 + below(100)},
                   {"IIN_SUMMA", 30},
                   {"VSOI_SUMMA", 20},
                   {"KOMANDA_INDIVID", 0},
                   {"DALEJA_KOMANDA", 0},
                   {"STARPLAIKS", 15min},
                   {"STARPLAIKS_FLAG", 0},
                   {"PLAN_START", day + 8h}};
    if (finished) {
      columns.insert(columns.end(),
                     {{"KONTROLE", 3},
                      {"KONTROLE_LAIKS", day + to},
                      {"KONTROLE_3_LAIKS", day + to},
                      {"ISKONTROLETAJS", kWorkers[0]},
                      {"KONTROLE_PAPILDLAIKS", below(50) == 0 ? Value{1h} : Value{}}});
    }
    add("O_ZQ_DARBI", columns);
    addMaterials(work, finished || running ? std::optional{day} : std::nullopt,
                 finished ? kMainStore : station);

    const auto clock = [&](Moment start, const Value& end) {
      for (int member = 0; member < kTeamSize; ++member) {
        add("O_ZQ_TIME", {{"ISAGENTS", kWorkers[team * kTeamSize + member]},
                          {"ISKOMANDA", kTeams[team]},
                          {"ISNODALA", station},
                          {"ISZQDARBI", work},
                          {"TIME_START", start},
                          {"TIME_END", end}});
      }
    };
    const bool interrupted = index % 9 == 0;
    if (running) clock(Now() - 1h, {});
    if (finished && interrupted) clock(day + from, day + from + 1h);
    if (finished) clock(day + from + (interrupted ? 1h : 0h), day + to);
  }

  void addMaterials(Key work, std::optional<Moment> issued, Key store) {
    const Key waybill = issued ? addTransfer(*issued, store, {{"NR_PAVADZ", work}}) : 0;
    for (int line = 0; line < 2; ++line) {
      const Key goods = any(kMaterials);
      const int quantity = 1 + below(10);
      add("O_ZQ_MATERIALI", {{"ISZQDARBI", work},
                             {"ISPRECE", goods},
                             {"DAUDZUMS", quantity},
                             {"CENA", 1 + below(40)}});
      if (issued) move(waybill, goods, quantity, store);
    }
  }

  static Key addTransfer(Moment day, Key store, Params columns) {
    columns.insert(columns.end(),
                   {{"ISNODALANO", kBaseStore}, {"ISNODALAUZ", store}, {"DATUMS", day}});
    return add("O_PARPAV", columns);
  }

  void move(Key waybill, Key goods, int quantity, Key store) {
    add("O_PARPRC", {{"ISPARVPAV", waybill}, {"ISPRECE", goods}, {"DAUDZUMS", quantity}});
    stock_[{goods, kBaseStore}] -= quantity;
    stock_[{goods, store}] += quantity;
  }

  /// Goods ordered for the product, received, and sent to the site with it.
  void addOrderAndDelivery(Key product, Key kind, Moment day) {
    const Key goods = any(kMaterials);
    const QString number = "P" + QString::number(product);
    const Key order = add("O_PASPAV", {{"DATUMS", day - Days{7}}, {"NR_PAVADZ", number}});
    add("O_PASPRC", {{"ISPASPAV", order}, {"ISPRECE", goods}, {"PIEZIMES", kind}});
    const Key receipt =
        add("O_PAVADZ",
            {{"ISKLIENT", any(kSuppliers)}, {"DAT_SANEM", day - Days{2}}, {"PASUT_NR", number}});
    add("O_PRECE", {{"ISPAVADZ", receipt}, {"ISPRECE", goods}, {"DAUDZUMS", 4}});
    stock_[{goods, kBaseStore}] += 4;
    const Key waybill = addTransfer(day, kMainStore,
                                    {{"NR_PAVADZ", number},
                                     {"PASUT_NR", number},
                                     {"PZ_SERIJA", product},
                                     {"DAT_PIEGADE", day + Days{1}}});
    move(waybill, goods, 4, kMainStore);
  }

  std::mt19937 random_{2026};
  std::deque<Moment> workdays_;
  /// By goods and store.
  std::map<std::pair<Key, Key>, int> stock_;
  /// The order number of the work added last.
  int order_ = 0;
};

}  // namespace

void MakeLargeShop(const QString& path) {
  TMainFormDati data;
  CreateShopDatabase(path);
  UnitOfWork unit{Db()};
  LargeShop{}.make();
  unit.commit();
  RunScript(Db(), "advance_keys");
  RunScript(Db(), "index_statistics");
}
