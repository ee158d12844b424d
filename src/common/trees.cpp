#include "common/trees.h"

#include <QHash>

namespace {

class Builder {
 public:
  explicit Builder(const std::vector<Record>& rows) : rows_(rows), placed_(rows.size()) {
    for (size_t index = 0; index < rows.size(); ++index) at_.insert(rows[index].key(), index);
    for (size_t index = 0; index < rows.size(); ++index) {
      const Key parent = rows[index]["ISPARENT"].toInt();
      if (!isTop(index, parent)) below_[parent].push_back(index);
    }
  }

  Forest build() {
    Forest forest;
    for (size_t index = 0; index < rows_.size(); ++index) {
      if (isTop(index, rows_[index]["ISPARENT"].toInt())) forest.push_back(node(index));
    }
    for (size_t index = 0; index < rows_.size(); ++index) {
      if (!placed_[index]) forest.push_back(node(index));
    }
    return forest;
  }

 private:
  bool isTop(size_t index, Key parent) const {
    return parent == 0 || parent == rows_[index].key() || !at_.contains(parent);
  }

  TreeNode node(size_t index) {
    placed_[index] = true;
    TreeNode made{rows_[index].key(), rows_[index]["GNOS"].toText(), {}};
    for (const size_t child : below_.value(made.key)) {
      if (!placed_[child]) made.children.push_back(node(child));
    }
    return made;
  }

  const std::vector<Record>& rows_;
  std::vector<bool> placed_;
  QHash<Key, size_t> at_;
  QHash<Key, std::vector<size_t>> below_;
};

void Keep(const Forest& level, const std::set<Key>& keys, Forest& into) {
  for (const TreeNode& node : level) {
    if (keys.contains(node.key)) {
      into.push_back(node);
    } else {
      Keep(node.children, keys, into);
    }
  }
}

const TreeNode* Find(const Forest& forest, Key key) {
  for (const TreeNode& node : forest) {
    if (node.key == key) return &node;
    if (const TreeNode* found = Find(node.children, key)) return found;
  }
  return nullptr;
}

void Collect(const TreeNode& node, Keys& keys) {
  keys.push_back(node.key);
  for (const TreeNode& child : node.children) Collect(child, keys);
}

}  // namespace

Forest BuildHierarchy(const std::vector<Record>& rows) { return Builder{rows}.build(); }

Forest KeepSubtrees(const Forest& forest, const std::set<Key>& keys) {
  Forest kept;
  Keep(forest, keys, kept);
  return kept;
}

Keys KeyAndDescendants(const Forest& forest, Key key) {
  Keys keys;
  if (const TreeNode* node = Find(forest, key)) Collect(*node, keys);
  return keys;
}
