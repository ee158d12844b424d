#pragma once

#include <QStringList>
#include <map>

#include "platform/db/connection.h"

// What must hold in a shop's books however many seats wrote into them at once, and however they
// were cut off. Each check lists the rows that break it: none when the books agree.

/// The stock at the opening, against which the stock and the waybills written since are checked.
class OpeningStock {
 public:
  explicit OpeningStock(Connection& db);

  /// Each goods in each store whose stock differs from its opening stock with the lines of the
  /// waybills written since, in and out: "goods|store: stock, expected".
  QStringList differences(Connection& db) const;

 private:
  std::map<std::pair<Key, Key>, double> stock_;
  Key lastWaybill_ = 0;
};

/// Each work whose materials left the base store other than once, though clocked, or at all,
/// though not: "work|waybills|clocked"; and each work and goods that went on to the main
/// department beyond what was issued: "work|goods|issued|passed on".
QStringList MaterialsIssuedOtherThanOnce(Connection& db);

/// Each two time records of one worker that overlap, an open record running on for ever:
/// "worker|record|record".
QStringList TimeCountedTwice(Connection& db);

/// Each time record still open on a work that was accepted, which closed them all:
/// "worker|record|work".
QStringList TimeAfterAcceptance(Connection& db);

/// What keeps the plan from being the whole of one run: "stamps|N" when its rows carry more than
/// one stamp, and "no row|work" for each open work without a row.
QStringList PlanNotWhole(Connection& db);
