#pragma once

#include <QLabel>
#include <QScrollArea>

#include "platform/report/report_layout.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

class QPrinter;

/// Shows a laid-out report page by page, and prints it or saves it as PDF or as a spreadsheet,
/// all from the one layout. It opens maximised, zoomed to the width of the page.
class PreviewWindow : public Form {
 public:
  PreviewWindow(QWidget* owner, ReportLayout layout);

  const ReportLayout& layout() const { return layout_; }
  /// Counted from 0.
  int page() const { return page_; }
  /// Screen pixels to a millimetre of paper.
  double zoom() const { return zoom_; }

  /// Prints every page on the printer as it is set up.
  void printOn(QPrinter& printer) const;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  class PageView;

  void showPage(int page);
  void setZoom(double zoom);
  void fitWidth();
  void fitPage();
  void DrukatClick();
  void SaglabatClick();

  ReportLayout layout_;
  int page_ = 0;
  double zoom_ = 1;
  bool fitsWidth_ = true;

  PageView* pgLapa;
  QScrollArea* sbLapa = New<QScrollArea>("sbLapa");
  QLabel* lbLappuse = New<QLabel>("lbLappuse");
  QPushButton* btPirma = NewButton("btPirma", "|<");
  QPushButton* btIepriekseja = NewButton("btIepriekseja", "<");
  QPushButton* btNakama = NewButton("btNakama", ">");
  QPushButton* btPedeja = NewButton("btPedeja", ">|");
  QPushButton* btTalinat = NewButton("btTalinat", "−");
  QPushButton* btTuvinat = NewButton("btTuvinat", "+");
  QPushButton* btLapasPlatums = NewButton("btLapasPlatums", "Lapas platums");
  QPushButton* btVisaLapa = NewButton("btVisaLapa", "Visa lapa");
  QPushButton* btDrukat = NewButton("btDrukat", "&Drukāt", "print");
  QPushButton* btSaglabat = NewButton("btSaglabat", "&Saglabāt", "save");
  QPushButton* btAizvert = NewButton("btAizvert", "Ai&zvērt", "close");
};

/// Shows the layout in a preview window and returns when the window is closed.
void Preview(const ReportLayout& layout, QWidget* owner = nullptr);
