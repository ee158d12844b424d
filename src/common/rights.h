#pragma once

#include <QString>
#include <QStringView>
#include <functional>

inline constexpr auto kAdministrator = "ADMIN";

/// The first four are the flags of an entry of the rights text; the others are the user's flags,
/// and hold whatever the code.
enum class Right {
  Open,
  Edit,
  Add,
  Delete,
  DRIKST_BLACK,
  LAUTATBL,
  LAUTFREECENA,
  NELABOIEPCENU,
  NERADITIEPCENU,
  VARZEMMINCEN,
  TIKAILIETOTAJAKL,
  LAUTFREECENAPAKALP,
};

/// Whether the logged-in user holds the right. The rights text is a run of entries such as
/// "!E_TTFF": a code, "_" and a "T" for each of open, edit, add and delete that is allowed.
bool CheckUserRight(const QString& code, Right kind);

/// Refuses, in the words given, a command whose right the user does not hold. Each command that
/// writes asks so itself, whichever button, key or menu reached it.
void RequireUserRight(const QString& code, Right kind, const QString& refusal);

// The refusals of the lists whose rows have no name of their own.
inline constexpr auto kNoRightToAddRows = "Jums nav tiesības pievienot ierakstus !!!";
inline constexpr auto kNoRightToEditRows = "Jums nav tiesības labot ierakstus !!!";
inline constexpr auto kNoRightToDeleteRows = "Jums nav tiesības dzēst ierakstus !!!";

/// Whether any entry of the rights text with exactly this code allows anything at all.
bool HasAnyRight(const QString& code);
/// Walks the entries of a rights text in order and calls `granted` with an entry's code once for
/// each "T" among its four flags. The code is all that stands before the entry's "_".
void ForEachGrantedFlag(QStringView rightsText,
                        const std::function<void(QStringView code)>& granted);
/// Whether the logged-in user is the administrator, who holds every right of the rights text.
bool IsAdministrator();

/// Whether the user may not see or use the sale price of this level, 1 to 16.
bool IsPriceLevelForbidden(int level);

/// Reads the user's flags and rights texts from O_USERS into the data module.
void LoadUserRights(const QString& userName);

enum class UserInfo { FullName = 1, NeblokPecIzdr, GoodsGroups };
/// One column of the user's row; empty when there is no such user.
QString GetUserInfo(const QString& userName, UserInfo mode);
