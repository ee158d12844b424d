#include "common/hierarchy.h"

#include <QHash>
#include <QStringList>
#include <algorithm>

#include "common/key_set.h"
#include "common/main_form_dati.h"
#include "common/texts.h"

namespace {

struct Row {
  Key key;
  Key parent;
  QString name;
};

/// Lays the rows, which come in name order, out as a tree, in the order in which they would be
/// read level by level.
class Layout {
 public:
  Layout(std::vector<Row> rows, QSet<Key> shown, bool agents)
      : rows_(std::move(rows)), shown_(std::move(shown)), agents_(agents) {
    for (size_t index = 0; index < rows_.size(); ++index) {
      under_[rows_[index].parent].push_back(index);
    }
  }

  Forest from(Key parent) {
    if (parent != 0) return nodes(rowsUnder(parent), 1);
    if (!agents_) {
      std::vector<size_t> top = rowsUnder(0);
      std::vector<size_t> ownParents;
      for (size_t index = 0; index < rows_.size(); ++index) {
        if (rows_[index].parent == rows_[index].key && rows_[index].key != 0)
          ownParents.push_back(index);
      }
      std::ranges::stable_sort(ownParents, {}, [this](size_t index) { return rows_[index].key; });
      top.insert(top.end(), ownParents.begin(), ownParents.end());
      return nodes(top, 0);
    }
    // Workers first, each shown at the top whoever its team is; then the teams at the top.
    std::vector<size_t> workers;
    std::vector<size_t> teams;
    for (size_t index = 0; index < rows_.size(); ++index) {
      if (!under_.contains(rows_[index].key)) {
        workers.push_back(index);
      } else if (rows_[index].parent == 0) {
        teams.push_back(index);
      }
    }
    Forest top = nodes(workers, 0);
    std::ranges::move(nodes(teams, 0), std::back_inserter(top));
    return top;
  }

 private:
  std::vector<size_t> rowsUnder(Key parent) const { return under_.value(parent); }

  Forest nodes(const std::vector<size_t>& indexes, int depth) {
    // The workers' tree shows a member under its team although it stands at the top already.
    const bool once = !agents_ || depth > 1;
    Forest found;
    for (const size_t index : indexes) {
      const Row& row = rows_[index];
      if (once && shown_.contains(row.key)) continue;
      shown_.insert(row.key);
      TreeNode node{row.key, row.name, {}};
      node.children = nodes(rowsUnder(row.key), depth + 1);
      found.push_back(std::move(node));
    }
    return found;
  }

  std::vector<Row> rows_;
  QSet<Key> shown_;
  bool agents_;
  QHash<Key, std::vector<size_t>> under_;
};

}  // namespace

Forest LoadHierarchy(const QString& table, Key parent, const HierarchyFilter& filter) {
  const bool agents = table == kAgentsMode;
  const QString from = agents ? "N_AGENTS" : table;
  QStringList conditions;
  Params params;
  if (filter.client != 0) {
    conditions << "ISKLIENT = :CLIENT";
    params.push_back({"CLIENT", filter.client});
  }
  if (!filter.include3D) conditions << "(FLAG_3D IS NULL OR FLAG_3D = '' OR FLAG_3D = 'F')";
  const TMainFormDati& data = *MainFormDati;
  const bool seesAll = filter.allowAllStations && data.UserRightFlags.PARV_VISAS_NOD;
  if (from == "N_DEPART" && !data.UserStations.isEmpty() && !seesAll) {
    conditions << InKeys("ISN", KeysFoundIn(data.UserStations));
  }

  std::vector<Row> rows;
  for (const Record& row :
       Db().query("SELECT ISN, ISPARENT, GNOS FROM " + from + " WHERE 1 = 1" +
                      JoinConditions(conditions) + " ORDER BY GNOS COLLATE LV, ISN",
                  params)) {
    rows.push_back({row.key(), row["ISPARENT"].toInt(), row["GNOS"].toText()});
  }
  return Layout{std::move(rows), filter.shown, agents}.from(parent);
}
