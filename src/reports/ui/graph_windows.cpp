#include "reports/ui/graph_windows.h"

#include "platform/ui/layout.h"

GraphWindow::GraphWindow(QWidget* owner, const QString& caption) : Form(owner, caption) {
  setLayout(Column{Stretch{}, Row{Stretch{}, btDrukat, btAizvert}});
  resize(640, 420);
  onClick(btAizvert, &Form::close);
}
