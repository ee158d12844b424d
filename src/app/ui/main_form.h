#pragma once

#include <QMenuBar>
#include <QToolBar>
#include <vector>

#include "platform/ui/form.h"

/// The main window: a bar across the top of the screen, whose menu opens every other window.
class TMainForm : public Form {
 public:
  explicit TMainForm(const QString& databaseName);

 private:
  /// A menu entry that only a user with some right under the code may use.
  struct Restricted {
    QString code;
    QAction* action;
  };

  // main_form.cpp: the bar itself
  void buildMenu();
  void buildToolBar();
  QAction* addEntry(QMenu* menu, const QString& name, const QString& caption,
                    const QString& rightCode = {});
  QAction* entry(const QString& name) const;
  void addButton(const QString& name, const QString& caption, const QString& icon, QAction* action,
                 const QString& hint);
  /// Leaves the administrator every entry; for anyone else, enables a restricted entry once the
  /// rights text grants its code anything.
  void ApplyUserRights();
  void DisableRightsMenus();
  /// Enables the entry of the code; a code that restricts no entry changes nothing.
  void EnableMenuForRight(QStringView code);
  void finishStartUp();
  void FormClose() override;
  void showEvent(QShowEvent* event) override;

  // main_form_commands.cpp: what the entries do
  void wireCommands();
  void command(const QString& name, const std::function<void()>& handler);
  void Saglabtoaiuplatumudzana1Click();

  std::vector<Restricted> restricted_;
  QMenuBar* MainMenu1 = new QMenuBar{this};
  QToolBar* ToolBar1 = new QToolBar{this};
};

inline QPointer<TMainForm> MainForm;
