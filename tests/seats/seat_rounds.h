#pragma once

#include <QStringList>
#include <functional>
#include <memory>

#include "support/person.h"

// What a person at one seat of the shop does, round after round, at the window of the seat.

/// Moves the seat's clock to the present moment of the shop.
using Tick = std::function<void()>;

class SeatRounds {
 public:
  virtual ~SeatRounds() = default;
  virtual void round(int number) = 0;
};

/// A worker terminal at which the cards are swiped in turn. Each worker does what the terminal
/// offers: starts the work, sends it to control or ends the day, by turns.
std::unique_ptr<SeatRounds> AtTerminal(Person& person, QWidget* owner, QStringList cards,
                                       Tick tick);

/// The work-control window, with the controller's card swiped: each round reads the list afresh
/// and accepts a few of the works in control.
std::unique_ptr<SeatRounds> AtControl(Person& person, QWidget* owner, const QString& card,
                                      Tick tick);

/// The plan recalculation window: each round recalculates the plan.
std::unique_ptr<SeatRounds> AtPlan(Person& person, QWidget* owner, Tick tick);
