#include "planning/random_shop.h"

#include <QStringList>

#include "common/key_set.h"
#include "common/main_form_dati.h"
#include "common/reserved_rows.h"

namespace {

constexpr int kKinds = 5;
constexpr Key kFirstKind = 201;

class RandomShop {
 public:
  RandomShop(unsigned seed, Moment now) : random_(seed), now_(now), crowded_(seed % 2 == 0) {}

  void make() {
    const QStringList breaks{
        "00:00-8:00,12:00-13:00,17:00-24:00",
        "00:00-7:45,9:45-10:00,12:00-13:00,15:00-15:15,17:15-17:30,19:30-24:00", "", "12:00-12:30"};
    MainFormDati->WorkBreaks = breaks[below(breaks.size())];
    MainFormDati->Holidays = chance(50) ? DateText(now_ + Days{1 + below(6)}) : "";

    PievienoNav(Db(), "N_ZQ_STADIJA");
    Db().insert("N_PRGRUP", {{"ISN", 101}, {"ISPARENT", 0}, {"GNOS", "Darbi"}});
    for (Key kind = kFirstKind; kind < kFirstKind + kKinds; ++kind) {
      Db().insert("N_KLPREC", {{"ISN", kind}, {"ISPRGRUPA", 101}, {"GNOS", "Darbs"}});
    }
    Db().insert("N_KLPREC", {{"ISN", 401}, {"ISPRGRUPA", 101}, {"GNOS", "Māja"}});
    for (const Key station : {101, 102}) Db().insert("N_DEPART", {{"ISN", station}});

    addPeople();
    const int products = crowded_ ? 15 + below(10) : 5 + below(12);
    for (int product = 0; product < products; ++product) addProduct();
  }

 private:
  int below(qsizetype limit) { return static_cast<int>(random_() % static_cast<unsigned>(limit)); }
  bool chance(int percent) { return below(100) < percent; }
  Moment around(int hours) {
    return now_ + Duration{(below(2 * hours * 60) - hours * 60) * 60'000};
  }

  QString skills() {
    Keys kinds;
    for (Key kind = kFirstKind; kind < kFirstKind + kKinds; ++kind) {
      if (chance(crowded_ ? 75 : 40)) kinds.push_back(kind);
    }
    return KeySetText(kinds);
  }

  QString daysOff() {
    if (chance(crowded_ ? 30 : 60)) return {};
    if (chance(20)) return "VISI|VISI|\r\n";
    QString text;
    for (int day = below(crowded_ ? 5 : 3) + 1; day > 0; --day) {
      text += DateText(now_ + Days{below(12) - 2}) + "|VISI|\r\n";
    }
    return text;
  }

  Key addAgent(Key team, const QString& name) {
    const Key key = Db().insert("N_AGENTS", {{"ISPARENT", team},
                                             {"GNOS", name},
                                             {"DARBU_LIST", skills()},
                                             {"NESTRADA_DATUMS", daysOff()}});
    workers_.push_back({key, team});
    return key;
  }

  void addPeople() {
    for (int team = 0, teams = crowded_ ? 2 : 2 + below(4); team < teams; ++team) {
      const Key key = Db().insert("N_AGENTS", {{"ISPARENT", 0},
                                               {"GNOS", "Komanda " + QString::number(team)},
                                               {"DARBU_LIST", skills()},
                                               {"NESTRADA_DATUMS", daysOff()}});
      for (int member = 0, members = 1 + below(3); member < members; ++member) {
        addAgent(key, "Biedrs " + QString::number(member));
      }
    }
    for (int single = 0, singles = below(4); single < singles; ++single) {
      addAgent(0, "Viens " + QString::number(single));
    }
    workers_.erase(std::remove_if(workers_.begin(), workers_.end(),
                                  [](const auto& worker) { return worker.first <= 10; }),
                   workers_.end());
  }

  void addProduct() {
    const Key project = Db().insert("O_ZQ_PASUT_HD", {{"ISKLIENT", 1}, {"ISSTADIJA", 1}});
    const int handedOver = below(10);
    const Key product = Db().insert(
        "O_ZQ_PRODUKTS",
        {{"ISZQPASUTHD", project},
         {"ISNODALA", 101 + below(2)},
         {"ISPRODUKTS", 401},
         {"STATUSS", chance(92) ? 1 : 0},
         {"NODOTS_RAZ", handedOver == 0 ? Value{} : Value{around(handedOver < 3 ? 30 : 100)}},
         {"TERMINS", chance(10) ? Value{} : Value{DayOf(now_) + Days{below(4)}}}});
    Keys works;
    for (int step = 0, steps = 1 + below(7); step < steps; ++step) {
      works.push_back(addWork(product, works, step));
    }
    for (const Key work : works) allWorks_.push_back(work);
  }

  Key addWork(Key product, const Keys& earlier, int step) {
    Keys predecessors;
    for (const Key work : earlier) {
      if (chance(45)) predecessors.push_back(work);
    }
    if (!allWorks_.empty() && chance(8)) predecessors.push_back(allWorks_[below(allWorks_.size())]);
    if (chance(3)) predecessors.push_back(99'999);

    const double hours[]{0, 0.25, 1, 1.5, 2, 3, 4, 6, 8, 10};
    const int state = below(100);
    const int kontrole = state < 60 ? 0 : state < 70 ? -1 : state < 80 ? 1 : state < 88 ? 2 : 3;
    Params columns{
        {"ISZQPRODUKTS", product},
        // A work without a work item is left out of the plan.
        {"ISPRECE", chance(4) ? Value{} : Value{kFirstKind + below(kKinds)}},
        {"ISPARENT_LIST", predecessors.empty() ? Value{} : Value{KeySetText(predecessors)}},
        {"ISPARENT", step * 10 + below(3)},
        {"STUNDU_SK", chance(5) ? Value{} : Value{hours[below(std::size(hours))]}},
        {"STARPLAIKS", chance(10) ? Value{} : Value{Duration{15min * below(4)}}},
        {"STARPLAIKS_FLAG", below(3) == 0 ? Value{} : Value{below(2)}},
        {"KOMANDA_INDIVID", chance(10) ? Value{} : Value{chance(25) ? 1 : 0}},
        {"NEPIESKIRT_DARBU", chance(10) ? Value{} : Value{chance(8) ? 1 + below(2) : 0}},
        {"KONTROLE", kontrole < 0 ? Value{} : Value{kontrole}},
    };
    if (chance(10) && !workers_.empty()) {
      columns.push_back({"ISDARBINIEKS", workers_[below(workers_.size())].first});
    }
    if (kontrole >= 1)
      columns.push_back({"KONTROLE_LAIKS", chance(85) ? Value{around(30)} : Value{}});
    if (kontrole == 2 || (kontrole == 1 && chance(30))) {
      columns.push_back({"KONTROLE_PAPILDLAIKS", Duration{30min * (1 + below(6))}});
    }
    if (kontrole == 3) {
      columns.push_back({"KONTROLE_3_LAIKS", chance(85) ? Value{around(3)} : Value{}});
    }
    const Key work = Db().insert("O_ZQ_DARBI", columns);

    if (kontrole != 3 && chance(kontrole >= 1 ? 80 : 20)) {
      for (int record = 0, records = 1 + below(3); record < records; ++record) {
        const auto& [worker, team] = workers_[below(workers_.size())];
        Db().insert("O_ZQ_TIME", {{"ISAGENTS", worker},
                                  {"ISKOMANDA", chance(20) ? Value{} : Value{team > 0 ? team : 1}},
                                  {"ISZQDARBI", work},
                                  {"TIME_START", chance(3) ? Value{} : Value{around(50) - Days{1}}},
                                  {"TIME_END", chance(50) ? Value{} : Value{now_}}});
      }
    }
    return work;
  }

  std::mt19937 random_;
  Moment now_;
  /// Many works for few teams, with more days off.
  bool crowded_;
  std::vector<std::pair<Key, Key>> workers_;
  Keys allWorks_;
};

}  // namespace

void MakeRandomShop(unsigned seed, Moment now) { RandomShop{seed, now}.make(); }
