#pragma once

#include <QObject>
#include <QPointer>
#include <optional>

#include "common/main_form_dati.h"
#include "platform/data/dataset.h"

/// Which projects the list shows: a period of project dates, and perhaps one number, one client and
/// one stage. A key of 0, or its "Visi" ticked, sets no condition on it.
struct ProjectSelection {
  std::optional<Moment> from;
  std::optional<Moment> to;
  QString number;
  Key client = 0;
  bool allClients = false;
  Key stage = 0;
  bool allStages = false;
};

/// The datasets of the projects window: its projects, the current project's notes and its
/// specification rows. Each is edited in place and writes only its own table.
class TPasutijumiDati : public QObject {
 public:
  explicit TPasutijumiDati(QObject* owner) : QObject(owner) {}

  /// The projects of the selection, with their client's and stage's names and the stage's colour.
  /// A project whose client or stage is gone is not listed.
  void openProjects(const ProjectSelection& selection, const QString& order);
  void openNotes(Key project, const QString& order);
  /// A row whose item, product, supplier or item's group is gone is not listed.
  void openSpecification(Key project, const QString& order);

  /// The clients marked as buyers, by name.
  static std::vector<Record> Buyers();
  /// The clients marked as suppliers, by name.
  static std::vector<Record> Suppliers();
  /// Every stage, by its code and then its name.
  static std::vector<Record> Stages();

  Dataset O_PASUT_HD{Db(), "O_ZQ_PASUT_HD"};
  Dataset O_PASUT_PIEZIMES{Db(), "O_ZQ_PASUT_PIEZIMES"};
  Dataset O_ZQ_SPEC{Db(), "O_ZQ_SPEC"};
};

inline QPointer<TPasutijumiDati> PasutijumiDati;
