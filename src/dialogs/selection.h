#pragma once

#include <QStringList>
#include <vector>

#include "common/key_set.h"

/// The lists of the selection dialog, each on a page of its own.
enum class SelectionPage { Stations, Workers, Teams, Works, WorkGroups, Products, Materials };

/// A row that a page offers.
struct ListedRow {
  Key key;
  QString name;
};

/// The rows of a page, by name: stations; workers (rows with none under them) or teams (rows with
/// some); the goods used as works, products or materials; the groups of the goods used as works.
/// The reserved row "Nav noteikts" is no choice.
std::vector<ListedRow> ListedRows(SelectionPage page);

/// What one page has chosen. Nothing chosen, like everything chosen, restricts nothing; a reversed
/// page chooses all but its ticked rows.
class Selection {
 public:
  Selection() = default;
  /// The ticked rows of the page, which offered `listed` rows in all.
  Selection(const std::vector<ListedRow>& ticked, bool reversed, int listed);

  /// False when nothing, or everything, is chosen.
  bool restricts() const;
  /// The ticked rows' keys, from the lowest; a reversed selection leaves them out.
  const Keys& keys() const { return keys_; }

  /// The condition on the column as the statement names it, such as "O_ZQ_TIME.ISNODALA", with a
  /// blank before it: " COLUMN=5", " COLUMN IN(5,6) " or, reversed, " COLUMN NOT IN(5,6) ". Many
  /// keys take the form of ranges around short lists, which the server tests far faster than one
  /// long list. Empty when it restricts nothing.
  QString condition(const QString& column) const;
  /// The same for a text column that holds keys as numbers: " COLUMN IN('5','6') ".
  QString textCondition(const QString& column) const;
  /// For a column of worker names joined by ",": that it names one of the chosen workers or,
  /// reversed, none of them.
  QString nameCondition(const QString& column) const;

  /// The chosen names joined by ",", at most 250 characters; "Atlasīti visi" when everything is
  /// chosen, and empty when nothing is.
  QString caption() const;

 private:
  enum class Extent { Nothing, Some, Everything };
  Extent extent() const;

  Keys keys_;
  QStringList names_;
  bool reversed_ = false;
  int listed_ = 0;
};
