#pragma once

// The control state of a work: O_ZQ_DARBI.KONTROLE with its companion columns KONTROLE_LAIKS (sent
// to control), KONTROLE_PAPILDLAIKS (extra time granted at the last refusal), ISKONTROLETAJS and
// KONTROLE_3_LAIKS (who accepted it, and when). A work is finished exactly when it is accepted.
//
// Each transition applies only to a work still in the state that it expects, so a stale screen
// cannot act on a work that another seat has moved on. It returns false, having written nothing,
// when the work is not in that state. Each is all or nothing, and joins the caller's unit of work,
// so that the caller's stock moves share its fate. No transition clears a companion column.

#include <QStringList>
#include <optional>

#include "platform/base/value.h"
#include "platform/seat/clock.h"

/// The values of O_ZQ_DARBI.KONTROLE; NULL reads as None.
enum class Kontrole {
  None = 0,
  SentToControl = 1,
  Refused = 2,
  Accepted = 3,
};

/// The states' captions, by value, as the works editor's radio group shows them.
const QStringList& KontroleCaptions();

/// The worker sends the work to control at `now`: from None or Refused to SentToControl.
bool SendToControl(Key work, Moment now = Now());
/// The controller accepts the work at `now`: every open time record of it, of any worker, is closed
/// then and split into working pieces, the work is accepted, and the change is logged. The moment
/// is the seat's, as are those of the records and of the plan that waits for the acceptance.
bool AcceptWork(Key work, Key controller, Moment now = Now());
/// The controller refuses the work and grants extra time to mend it. Time records stay open.
bool RefuseWork(Key work, Duration extraTime);
/// The controller takes the work back out of control, to None; this is logged.
bool CancelControl(Key work);

/// When a work is expected to end. Extra time granted at a refusal replaces the planned hours: the
/// work then ends that much working time after it was last sent to control, and `start` becomes
/// that moment. Otherwise it ends its hours after `start`, as the caller chose it. Either way
/// `start` comes back moved out of a break, as GetDarbaBeigas moves it.
Moment ExpectedEndOfWork(Moment& start, Duration hours, std::optional<Moment> sentToControl,
                         Duration extraTime);
