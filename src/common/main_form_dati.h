#pragma once

#include <QColor>
#include <QString>

#include "platform/db/connection.h"

/// The yes/no rights of a user, each named like its column of O_USERS.
struct RightFlags {
  bool DRIKST_BLACK = false;
  bool LAUTATBL = false;
  bool LAUTFREECENA = false;
  bool LAUTFREECENAPAKALP = false;
  bool NELABOIEPCENU = false;
  bool NERADITIEPCENU = false;
  bool NERIEPCENUIEZIM = false;
  bool VARZEMMINCEN = false;
  bool TIKAILIETOTAJAKL = false;
  bool PARV_VISAS_NOD = false;
  bool PECKLASIF_VISAS_NOD = false;
  bool LAUTPASIZMBLOKPER = false;
  bool SANPIESAISTPIEGAD = false;
  bool APMIZRTEKDIENA = false;
  bool NEBLOKPECIZDR = false;
  bool UZWWWNESUTIT = false;
  bool NEMAINITAKCIJUCENU = false;
};

/// What a run of the program works with: its connections, its user and the shop's settings. There
/// is one at a time, reached through MainFormDati.
class TMainFormDati {
 public:
  TMainFormDati();
  ~TMainFormDati();

  /// Opens both connections on the database and loads its settings.
  void open(const QString& path);
  /// The second database, opened on first use.
  Connection& dbPrecesFree();
  /// False until the database is open.
  bool IsUtf8Database() const {
    return PRECES_DB.isOpen() && PRECES_DB.encoding() == Encoding::Utf8;
  }

  Account ServerAccount;
  /// The connection for all of the windows' work.
  Connection PRECES_DB;
  /// A second connection to the same database, for rows that must not share the fate of the work
  /// in hand. Each statement commits by itself.
  Connection fdcPRECES;
  QString PrecesFreePath;
  /// The main window's caption, which the error log records.
  QString ApplicationTitle = "Kalvetra";

  // The logged-in user.
  QString UserName;
  QString UserRightsText;
  RightFlags UserRightFlags;
  QString ForbiddenPriceList;
  /// Keys separated by commas; empty means all stations.
  QString UserStations;
  QString ReportFolder;
  QColor MandatoryFieldColor;

  // What LoadSystemSettings reads.
  QString CompanyName;
  QString WorkBreaks;
  QString Holidays;
  double DefaultVatRate = 0;
  bool StockControlOnAssign = false;
  bool CheckPieceGoods = false;
  bool PardCenaSar = false;
  bool NotMaximize = false;

 private:
  Connection precesFree_;
};

inline TMainFormDati* MainFormDati = nullptr;

/// The main connection.
inline Connection& Db() { return MainFormDati->PRECES_DB; }

/// Where the second database lies unless the seat says otherwise: in the folder DBF_D beside the
/// folder of the main one.
QString DefaultPrecesFreePath(const QString& mainPath);

/// Where this seat finds the second database of the main one: where its settings say, or else
/// beside it.
QString PrecesFreePathOf(const QString& mainPath);
