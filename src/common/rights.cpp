#include "common/rights.h"

#include <QStringList>
#include <array>

#include "common/key_set.h"
#include "common/main_form_dati.h"
#include "common/scramble.h"
#include "platform/base/error.h"

namespace {

constexpr qsizetype kFlagsPerEntry = 4;

struct FlagColumn {
  const char* name;
  bool RightFlags::*flag;
  bool forAdministrator;
};

// The first eight stand in the order of their kinds of Right.
constexpr std::array<FlagColumn, 17> kFlagColumns{{
    {"DRIKST_BLACK", &RightFlags::DRIKST_BLACK, false},
    {"LAUTATBL", &RightFlags::LAUTATBL, true},
    {"LAUTFREECENA", &RightFlags::LAUTFREECENA, true},
    {"NELABOIEPCENU", &RightFlags::NELABOIEPCENU, false},
    {"NERADITIEPCENU", &RightFlags::NERADITIEPCENU, false},
    {"VARZEMMINCEN", &RightFlags::VARZEMMINCEN, true},
    {"TIKAILIETOTAJAKL", &RightFlags::TIKAILIETOTAJAKL, false},
    {"LAUTFREECENAPAKALP", &RightFlags::LAUTFREECENAPAKALP, true},
    {"NERIEPCENUIEZIM", &RightFlags::NERIEPCENUIEZIM, false},
    {"PARV_VISAS_NOD", &RightFlags::PARV_VISAS_NOD, true},
    {"PECKLASIF_VISAS_NOD", &RightFlags::PECKLASIF_VISAS_NOD, true},
    {"LAUTPASIZMBLOKPER", &RightFlags::LAUTPASIZMBLOKPER, false},
    {"SANPIESAISTPIEGAD", &RightFlags::SANPIESAISTPIEGAD, false},
    {"APMIZRTEKDIENA", &RightFlags::APMIZRTEKDIENA, false},
    {"NEBLOKPECIZDR", &RightFlags::NEBLOKPECIZDR, true},
    {"UZWWWNESUTIT", &RightFlags::UZWWWNESUTIT, false},
    {"NEMAINITAKCIJUCENU", &RightFlags::NEMAINITAKCIJUCENU, false},
}};

}  // namespace

bool IsAdministrator() { return MainFormDati->UserName == kAdministrator; }

bool CheckUserRight(const QString& code, Right kind) {
  static const QStringList kNotForAdministrator{"78", "98", "!<", "!W", "!]", "!1"};
  if (IsAdministrator() && kNotForAdministrator.contains(code)) return false;

  const auto place = static_cast<qsizetype>(kind);
  if (place >= kFlagsPerEntry) {
    const auto flag = kFlagColumns.at(static_cast<size_t>(place - kFlagsPerEntry)).flag;
    return MainFormDati->UserRightFlags.*flag;
  }
  if (IsAdministrator()) return true;

  const QString& text = MainFormDati->UserRightsText;
  const qsizetype entry = text.indexOf(code + '_');
  return entry >= 0 && text.mid(entry + code.size() + 1 + place, 1) == u"T";
}

void RequireUserRight(const QString& code, Right kind, const QString& refusal) {
  if (!CheckUserRight(code, kind)) throw Refusal{refusal};
}

bool HasAnyRight(const QString& code) {
  if (IsAdministrator()) return true;
  bool any = false;
  ForEachGrantedFlag(MainFormDati->UserRightsText,
                     [&](QStringView granted) { any = any || granted == code; });
  return any;
}

void ForEachGrantedFlag(QStringView rightsText,
                        const std::function<void(QStringView code)>& granted) {
  // A view, so that a long text is walked once rather than copied at each entry.
  QStringView rest = rightsText;
  for (qsizetype mark = 0; (mark = rest.indexOf('_')) >= 0;) {
    const QStringView code = rest.left(mark);
    for (const QChar flag : rest.mid(mark + 1, kFlagsPerEntry)) {
      if (flag == u'T') granted(code);
    }
    rest = rest.mid(mark + 1 + kFlagsPerEntry);
  }
}

bool IsPriceLevelForbidden(int level) {
  return KeySetContains(MainFormDati->ForbiddenPriceList, level);
}

void LoadUserRights(const QString& userName) {
  QString select = "SELECT IESPEJAS, AIZLIEGTCENAS";
  for (const FlagColumn& column : kFlagColumns) select += QString{", "} + column.name;
  const Record user =
      Db().row(select + " FROM O_USERS WHERE GNOS = :GNOS", {{"GNOS", ScrambleText(userName)}});

  TMainFormDati& data = *MainFormDati;
  data.UserName = userName;
  for (const auto& [name, flag, forAdministrator] : kFlagColumns) {
    data.UserRightFlags.*flag = IsAdministrator() ? forAdministrator : user[name].isT();
  }
  data.UserRightsText = IsAdministrator() ? QString{} : user["IESPEJAS"].toText();
  data.ForbiddenPriceList = IsAdministrator() ? QString{} : user["AIZLIEGTCENAS"].toText();
}

QString GetUserInfo(const QString& userName, UserInfo mode) {
  const Record user = MainFormDati->fdcPRECES.row(
      "SELECT NEBLOKPECIZDR, FULLNAME, PRGRUPAS FROM O_USERS WHERE GNOS = :GNOS",
      {{"GNOS", ScrambleText(userName)}});
  switch (mode) {
    case UserInfo::FullName: return UnscrambleText(user["FULLNAME"].toText());
    case UserInfo::NeblokPecIzdr: return user["NEBLOKPECIZDR"].toText();
    case UserInfo::GoodsGroups: return user["PRGRUPAS"].toText();
  }
  return {};
}
