#include "seats/seat_rounds.h"

#include "planning/ui/plan_prepare.h"
#include "shopfloor/ui/work_control_window.h"
#include "shopfloor/ui/worker_terminal.h"

namespace {

/// Works a controller accepts in one round at most.
constexpr int kAcceptancesPerRound = 3;

class Terminal : public SeatRounds {
 public:
  Terminal(Person& person, QWidget* owner, QStringList cards, Tick tick)
      : person_(person), cards_(std::move(cards)), tick_(std::move(tick)) {
    person_.use(Ensure(DarbinekuEkrans, owner));
  }

  void round(int number) override {
    for (qsizetype turn = 0; turn < cards_.size(); ++turn) {
      tick_();
      person_.swipe(cards_[turn]);
      const QString button = chosen(number + static_cast<int>(turn));
      if (button.isEmpty()) continue;
      tick_();
      person_.click(button);
    }
  }

 private:
  bool offered(const QString& button) const { return person_.control(button).isVisible(); }

  /// What the worker does of what the terminal offers, on this turn.
  QString chosen(int turn) const {
    if (offered("btDarbuSaku")) return "btDarbuSaku";
    if (offered("btKontrole")) return turn % 3 == 0 ? "btDienasBeigas" : "btKontrole";
    if (offered("btDienasBeigas") && turn % 2 == 0) return "btDienasBeigas";
    return {};
  }

  Person& person_;
  QStringList cards_;
  Tick tick_;
};

class Control : public SeatRounds {
 public:
  Control(Person& person, QWidget* owner, const QString& card, Tick tick)
      : person_(person), tick_(std::move(tick)) {
    person_.use(Ensure(DarbuKontrole, owner));
    person_.swipe(card);
  }

  void round(int) override {
    tick_();
    person_.click("btFullRefresh");
    for (int accepted = 0; accepted < kAcceptancesPerRound; ++accepted) {
      const auto row = person_.column("grdZQDarbuKontrole", "Statuss").indexOf("Kontrole");
      if (row < 0) return;
      person_.clickRow("grdZQDarbuKontrole", static_cast<int>(row));
      tick_();
      person_.click("btPienemt");
    }
  }

 private:
  Person& person_;
  Tick tick_;
};

class Plan : public SeatRounds {
 public:
  Plan(Person& person, QWidget* owner, Tick tick)
      : person_(person), owner_(owner), tick_(std::move(tick)) {}

  void round(int) override {
    // The window closes itself once the plan is whole.
    person_.use(Ensure(DarbuPlansPrepare, owner_));
    tick_();
    person_.click("btAtskVeidot");
  }

 private:
  Person& person_;
  QWidget* owner_;
  Tick tick_;
};

}  // namespace

std::unique_ptr<SeatRounds> AtTerminal(Person& person, QWidget* owner, QStringList cards,
                                       Tick tick) {
  return std::make_unique<Terminal>(person, owner, std::move(cards), std::move(tick));
}

std::unique_ptr<SeatRounds> AtControl(Person& person, QWidget* owner, const QString& card,
                                      Tick tick) {
  return std::make_unique<Control>(person, owner, card, std::move(tick));
}

std::unique_ptr<SeatRounds> AtPlan(Person& person, QWidget* owner, Tick tick) {
  return std::make_unique<Plan>(person, owner, std::move(tick));
}
