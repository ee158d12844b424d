#include "goods/goods_record.h"

#include <set>

#include "common/change_log.h"
#include "common/main_form_dati.h"
#include "goods/articles.h"
#include "platform/db/unit_of_work.h"

namespace {

/// A shop's table may lack some of the columns that this program fills in.
void SetIfPresent(Dataset& goods, const QString& column, const Value& value) {
  if (goods.has(column)) goods.set(column, value);
}

void SetUserIfPresent(Dataset& goods, const QString& column) {
  if (goods.has(column)) goods.set(column, UserNameFor(goods, column));
}

void StampSave(Dataset& goods) {
  StampCreation(goods);
  SetIfPresent(goods, "EDITDAT", Today());
  SetIfPresent(goods, "EDITLAIKS", TimeText(Now()));
  SetUserIfPresent(goods, "EDITKODS");
}

QString Caption(const QString& column) {
  try {
    const QString caption = MainFormDati->dbPrecesFree()
                                .value("SELECT FIELD_DESC FROM D_KLPREC WHERE FIELD_NAME = :NAME",
                                       {{"NAME", "N_KLPREC." + column}})
                                .toText();
    if (!caption.isEmpty()) return caption;
  } catch (const Error&) {
    // Then the column goes by its own name: the field is still missing.
  }
  return column;
}

void CheckMandatoryColumns(const Dataset& goods, const QString& mandatory) {
  for (const Field& field : goods.fields()) {
    if (!mandatory.contains('.' + field.name + '|')) continue;
    if (!goods[field.name].toText().isEmpty()) continue;
    throw Refusal{"Nav aizpildīts šīs preču grupas obligātais lauks :" + Caption(field.name) +
                  " \nsaglabāšana nenotiks !!!"};
  }
}

/// The names of the attributes that the text demands, in its order.
QStringList MandatoryAttributes(QString text) {
  constexpr QStringView kMark = u"ATRIBUTS_";
  QStringList names;
  for (qsizetype at; (at = text.indexOf(kMark)) >= 0;) {
    const QString rest = text.mid(at + kMark.size());
    const qsizetype bar = rest.indexOf('|');
    names << rest.left(bar);
    text = bar < 0 ? QString{} : rest.mid(bar + 1);
    if (text.startsWith('|')) text.remove(0, 1);
  }
  return names;
}

void CheckMandatoryAttributes(const Dataset& goods, const QString& mandatory) {
  const QStringList names = MandatoryAttributes(mandatory);
  if (names.isEmpty()) return;
  std::set<QString> filled;
  for (const Record& attribute :
       Db().query("SELECT GNOS, VERTIBA FROM O_ATRIBUTI WHERE ISPRECE = :ISPRECE",
                  {{"ISPRECE", goods.key()}})) {
    // The database's own equality ignores blanks at the end.
    if (!attribute["VERTIBA"].toText().isEmpty())
      filled.insert(attribute["GNOS"].toText().trimmed());
  }
  for (const QString& name : names) {
    if (filled.contains(name.trimmed())) continue;
    throw Refusal{"Nav aizpildīts šīs preču grupas obligātais atribūta lauks :" + name +
                  " \nsaglabāšana nenotiks !!!\nIestāda šķirklī Web datiem"};
  }
}

void CheckRecord(Dataset& goods, const GoodsRights& rights) {
  const bool isNew = goods.state() == Dataset::State::Insert;
  if (isNew ? !rights.add : !rights.edit) {
    throw Refusal{isNew ? "Jums nav tiesības pievienot preces !!!"
                        : "Jums nav tiesības labot preces !!!"};
  }
  const QString article = goods["ARTIKULS"].toText();
  if (article.trimmed() != article) {
    goods.set("ARTIKULS", article.trimmed().isEmpty() ? Value{} : Value{article.trimmed()});
  }
  if (goods["GNOS"].toText().isEmpty())
    throw Refusal{"Obligāti jāievada preces nosaukums !!!", "GNOS"};
  if (goods["MERVIENIBA"].toText().isEmpty())
    throw Refusal{"Obligāti jāievada preces mērvienība !!!", "MERVIENIBA"};
  if (goods["ISPRGRUPA"].toInt() == 0)
    throw Refusal{"Obligāti jāievada preces grupa !!!", "cmbPRECGRUP"};
  if (CheckDuplicateArticles(goods)) {
    throw Refusal{
        "Pirmais artikuls nedrīkst atkārtoties \n \t\t\tvai bez atļaujas atkārtojas kāds no 2-7 "
        "artikula !!!"};
  }
  if (MainFormDati->CheckPieceGoods &&
      std::ranges::none_of(
          QStringList{"GABALPRECE", "EXPSVARI", "EXPSVARI2", "NEAKTIVA"},
          [&](const QString& flag) { return goods.has(flag) && goods[flag].isT(); })) {
    throw Refusal{
        "Precei jābūt aizpildītam kādam no : \nGabalprece, Eksports uz svariem, Eksports uz kases "
        "svariem vai Neaktīva !!!"};
  }
  const QString mandatory = GetGroupMandatoryFields(goods["ISPRGRUPA"].toInt());
  if (mandatory.isEmpty()) return;
  CheckMandatoryColumns(goods, mandatory);
  if (!isNew) CheckMandatoryAttributes(goods, mandatory);
}

}  // namespace

void StartNewGoods(Dataset& goods, Key group, const QString& unit) {
  if (!goods.isOpen()) goods.openRow(0);
  goods.append();
  goods.set("ISPRGRUPA", group);
  goods.set("NODOKLIS", MainFormDati->DefaultVatRate);
  for (const auto* column : {"ISPAPILDGRUP1", "ISPAPILDGRUP2", "ISPAPILDGRUP3"})
    SetIfPresent(goods, column, 1);
  if (!unit.isEmpty()) goods.set("MERVIENIBA", unit);
}

void StartCopyOfGoods(Dataset& goods, Key source) {
  goods.openRow(source);
  goods.appendCopy();
  goods.set("ARTIKULS", {});
  for (const auto* column : {"IEVDAT", "EDITDAT"}) SetIfPresent(goods, column, Today());
  for (const auto* column : {"IEVLAIKS", "EDITLAIKS"}) SetIfPresent(goods, column, TimeText(Now()));
  for (const auto* column : {"IEVKODS", "EDITKODS"}) SetUserIfPresent(goods, column);
}

Key SaveGoodsRecord(Dataset& goods, const GoodsRights& rights) {
  if (!goods.isEditing()) return goods.key();
  goods.flush();
  CheckRecord(goods, rights);
  StampSave(goods);

  const QString name = goods["GNOS"].toText();
  LogEntry entry{.number = name,
                 .table = "N_KLPREC",
                 .note = goods["ARTIKULS"].toText() + '|' + name,
                 .dataset = &goods};
  UnitOfWork unit{Db()};
  if (goods.state() == Dataset::State::Insert) {
    entry.action = LogAction::New;
    entry.key = entry.goods = goods.post();
    LogRecordChange(entry);
  } else {
    entry.action = LogAction::Changed;
    entry.key = entry.goods = goods.key();
    LogRecordChange(entry);  // first, while the stored row holds the old values
    goods.post();
  }
  unit.commit();
  return entry.key;
}

QString GetGroupMandatoryFields(Key group) {
  std::set<Key> visited;
  while (visited.insert(group).second) {
    const Record row = Db().row(
        "SELECT ISN, ISPARENT, PRECOBLIGLAUKI FROM N_PRGRUP WHERE ISN = :ISN", {{"ISN", group}});
    const QString fields = row["PRECOBLIGLAUKI"].toText();
    if (!fields.isEmpty() || row.key() <= 0 || row["ISPARENT"].toInt() <= 0) return fields;
    group = row["ISPARENT"].toInt();
  }
  return {};  // the parents go round in a loop
}
