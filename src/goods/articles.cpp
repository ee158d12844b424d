#include "goods/articles.h"

#include "common/main_form_dati.h"
#include "platform/ui/messages.h"

namespace {

/// So many clashing rows are listed; for more, the list says that there are others.
constexpr int kListedRows = 22;
/// A seventh article longer than this is no barcode: it is compared with seventh articles alone.
constexpr int kLongestBarcode = 13;

// The parameter is cast wide: compared with a narrower column, the server would refuse it.
constexpr auto kFirstArticle =
    "SELECT FIRST 23 GNOS, ISN, ARTIKULS FROM N_KLPREC "
    "WHERE ARTIKULS = CAST(:ARTIKULS AS VARCHAR(250)) AND ISN <> :ISN";
constexpr auto kAnyArticle =
    "SELECT FIRST 23 ISN, GNOS, ARTIKULS FROM N_KLPREC WHERE ISN <> :ISN AND "
    "CAST(:ARTIKULS AS VARCHAR(250)) IN (ARTIKULS, ARTIKULS2, ARTIKULS3, ARTIKULS4, ARTIKULS5, "
    "ARTIKULS6, ARTIKULS7, EAN_KASTE, EAN_KASTELIELA, EAN_PALETE)";
constexpr auto kLongCode =
    "SELECT FIRST 23 ISN, GNOS, ARTIKULS FROM N_KLPREC "
    "WHERE ISN <> :ISN AND ARTIKULS7 = CAST(:ARTIKULS AS VARCHAR(250))";

/// The other rows with the article, one a line, or empty when there are none.
QString ClashingRows(const char* sql, const QString& article, Key goods, const QString& tail) {
  const std::vector<Record> rows = Db().rows(sql, {{"ARTIKULS", article}, {"ISN", goods}});
  QString list;
  for (size_t index = 0; index < rows.size(); ++index) {
    list += rows[index]["ARTIKULS"].toText() + ' ' + rows[index]["GNOS"].toText() + '\n';
    if (index + 1 == kListedRows) {
      if (rows.size() > kListedRows) list += tail;
      break;
    }
  }
  return list;
}

}  // namespace

QString Ean13WithCheckDigit(const QString& article) {
  constexpr qsizetype kDigits = 12;
  if (article.size() <= kDigits || article[kDigits] != '?') return article;
  const QString digits = article.left(kDigits);
  int sum = 0;
  for (qsizetype place = 0; place < kDigits; ++place) {
    const char16_t digit = digits[place].unicode();
    if (digit < '0' || digit > '9') return article;
    sum += (digit - '0') * (place % 2 == 0 ? 1 : 3);
  }
  return digits + QString::number((10 - sum % 10) % 10);
}

bool HasWrongCheckDigit(const QString& article) {
  if (article.size() != 12 && article.size() != 13) return false;
  if (std::ranges::any_of(article, [](QChar c) { return c < '0' || c > '9'; })) return false;
  const QString barcode = article.size() == 12 ? '0' + article : article;
  const QString computed = Ean13WithCheckDigit(barcode.left(12) + '?');
  return computed.size() == 13 && computed != barcode;
}

bool IsFirstArticleTaken(const QString& article) {
  return Db().value(
                 "SELECT FIRST 1 ISN FROM N_KLPREC WHERE ARTIKULS = CAST(:ARTIKULS AS "
                 "VARCHAR(250))",
                 {{"ARTIKULS", article}})
             .toInt() != 0;
}

bool CheckDuplicateArticles(const Dataset& goods) {
  const Key key = goods.key();
  if (const QString first = goods["ARTIKULS"].toText(); !first.isEmpty()) {
    const QString list = ClashingRows(kFirstArticle, first, key, " un citur ...");
    if (!list.isEmpty()) {
      ShowMessage("Sakrīt 1. artikuls ar :\n" + list);
      return true;
    }
  }
  for (int n = 2; n <= 7; ++n) {
    const QString article = goods["ARTIKULS" + QString::number(n)].toText();
    if (article.isEmpty()) continue;
    const bool isLongCode = n == 7 && article.size() > kLongestBarcode;
    const QString list =
        ClashingRows(isLongCode ? kLongCode : kAnyArticle, article, key, " un citur ...\n");
    if (list.isEmpty()) continue;
    if (!Ask("Precē(s):\n" + list + "\n atkārtojas " + QString::number(n) +
             ". artikuls. \n Vai saglabāt ? ")) {
      return true;
    }
  }
  return false;
}
