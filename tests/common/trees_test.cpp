#include "common/trees.h"

#include "support/seat_test.h"

namespace {

Record Row(Key key, const Value& parent, const QString& name) {
  static const auto kFields = std::make_shared<const FieldList>(
      FieldList{{.name = "ISN", .type = Value::Type::Integer},
                {.name = "ISPARENT", .type = Value::Type::Integer},
                {.name = "GNOS", .type = Value::Type::Text}});
  return {kFields, {key, parent, name}};
}

QStringList Lines(const Forest& forest, const QString& indent = {}) {
  QStringList lines;
  for (const TreeNode& node : forest) {
    lines << indent + node.text + ' ' + QString::number(node.key);
    lines << Lines(node.children, indent + "  ");
  }
  return lines;
}

}  // namespace

TEST(Trees, ShowEveryRowOnceWhateverItsParent) {
  const Forest forest = BuildHierarchy({
      Row(5, 3, "Apakša"),
      Row(3, {}, "Augša"),
      Row(4, 3, "Blakus"),
      Row(6, 6, "Pats sev"),
      Row(7, 99, "Bārenis"),
      Row(8, 9, "Cilpa A"),
      Row(9, 8, "Cilpa B"),
      Row(10, 5, "Dziļi"),
  });
  EXPECT_THAT(Lines(forest), ElementsAre("Augša 3", "  Apakša 5", "    Dziļi 10", "  Blakus 4",
                                         "Pats sev 6", "Bārenis 7", "Cilpa A 8", "  Cilpa B 9"));

  EXPECT_THAT(Lines(KeepSubtrees(forest, {5, 4, 9})),
              ElementsAre("Apakša 5", "  Dziļi 10", "Blakus 4", "Cilpa B 9"));
  EXPECT_THAT(KeyAndDescendants(forest, 3), ElementsAre(3, 5, 10, 4));
  EXPECT_THAT(KeyAndDescendants(forest, 42), IsEmpty());
}
