#pragma once

#include "platform/data/dataset.h"

// One goods row, as the record page edits it. The dataset holds all the columns of N_KLPREC that
// the shop's table has, and writes only those that the user changed.

struct GoodsRights {
  bool edit = false;
  bool add = false;
};

/// Starts new goods in the group, with the shop's VAT rate, the unit given and the additional
/// groups "not set". What was typed into the row before is dropped.
void StartNewGoods(Dataset& goods, Key group, const QString& unit);

/// Starts new goods as a copy of the stored row, but for its key and its first article, and
/// stamped as made now. Throws when the row is gone.
void StartCopyOfGoods(Dataset& goods, Key source);

/// Checks the goods being edited, stamps them and saves and logs them as one command. Returns
/// their key. A refusal is a Refusal, shown after what the checks told the user.
Key SaveGoodsRecord(Dataset& goods, const GoodsRights& rights);

/// The fields that the group's goods must have, as a text of "N_KLPREC.COLUMN|" and
/// "ATRIBUTS_NAME|" entries: the group's own, or else those of the nearest group above it that
/// has any.
QString GetGroupMandatoryFields(Key group);

/// Deletes the goods rows, each with its least stock, as a command of its own, after asking. The
/// current row is named in the question; without one nothing happens. Stops at the first row
/// that the database refuses. Returns whether anything may have been deleted.
bool DeleteGoods(const Record& current, const std::vector<Record>& rows);
