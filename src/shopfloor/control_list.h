#pragma once

#include <QString>
#include <vector>

#include "common/key_set.h"
#include "platform/data/dataset.h"

// The list of work control: the works in production today at the chosen stations, each with its
// status and the time left to its expected end.

/// The right code of work control: its list opens with any flag, and only its edit flag lets a
/// controller accept, refuse or take a work out of control, or store its pictures.
inline constexpr auto kWorkControlRight = "!N";
inline constexpr auto kNoRightToControl = "Jums nav tiesības kontrolēt darbus !!!";

/// The stations of the products that have works released for work, by name: ISN, GNOS.
std::vector<Record> ControlStations();

/// Opens the list of the stations' works, or of every station's for none. Its rows carry the
/// calculated fields Statuss and LidzBeigam.
void OpenControlList(Dataset& list, const Keys& stations);

/// Adds the calculated fields to a list that is not open yet.
void AddControlStatus(Dataset& list);

struct ControlStatus {
  /// "Kontrole", "Nav uzsākts", "Dienas beigas", "Kavējums", "Labošanā" or "Procesā".
  QString status;
  /// The time to the expected end, "5:07"; "-2:00" when overdue; empty for a work not in hand.
  QString remaining;
};
/// What the list shows of a work at the moment.
ControlStatus StatusOf(const Record& row, Moment now);

/// The controller accepts the work. When the plan had it end on a later day than today, the plan
/// is recalculated too, for the works after it may now start sooner; all of it or nothing. False,
/// having written nothing, when the work no longer waits for control.
bool AcceptAndReplan(Key work, Key controller);
