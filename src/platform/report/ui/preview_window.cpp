#include "platform/report/ui/preview_window.h"

#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollBar>

#include "platform/base/error.h"
#include "platform/report/report_output.h"
#include "platform/ui/layout.h"
#include "platform/ui/messages.h"

namespace {

constexpr double kMillimetresPerInch = 25.4;
constexpr double kZoomStep = 1.25;
constexpr double kLeastZoom = 0.5;
constexpr double kMostZoom = 20;

}  // namespace

class PreviewWindow::PageView : public QWidget {
 public:
  explicit PageView(const PreviewWindow& preview) : preview_(preview) { setObjectName("pgLapa"); }

  void resizeToPage() {
    const PageSetup& page = preview_.layout().page;
    setFixedSize(
        QSizeF{page.paperWidth() * preview_.zoom(), page.paperHeight() * preview_.zoom()}.toSize());
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    if (preview_.layout().pages.empty()) return;
    QPainter painter{this};
    PaintPage(painter, preview_.layout(), preview_.page(), preview_.zoom());
  }

 private:
  const PreviewWindow& preview_;
};

PreviewWindow::PreviewWindow(QWidget* owner, ReportLayout layout)
    : Form(owner, layout.caption), layout_(std::move(layout)), pgLapa(new PageView{*this}) {
  sbLapa->setWidget(pgLapa);
  sbLapa->setAlignment(Qt::AlignHCenter);
  sbLapa->setBackgroundRole(QPalette::Dark);
  setLayout(Column{
      Row{btPirma, btIepriekseja, lbLappuse, btNakama, btPedeja, btTalinat, btTuvinat,
          btLapasPlatums, btVisaLapa, Stretch{}, btDrukat, btSaglabat, btAizvert},
      sbLapa,
  });
  for (auto* button : {btPirma, btIepriekseja, btNakama, btPedeja, btTalinat, btTuvinat}) {
    button->setFixedWidth(button->sizeHint().height() * 2);
  }
  btDrukat->setEnabled(!layout_.pages.empty());
  btSaglabat->setEnabled(!layout_.pages.empty());

  onClick(btPirma, [this] { showPage(0); });
  onClick(btIepriekseja, [this] { showPage(page_ - 1); });
  onClick(btNakama, [this] { showPage(page_ + 1); });
  onClick(btPedeja, [this] { showPage(layout_.pageCount() - 1); });
  onClick(btTalinat, [this] { setZoom(zoom_ / kZoomStep); });
  onClick(btTuvinat, [this] { setZoom(zoom_ * kZoomStep); });
  onClick(btLapasPlatums, &PreviewWindow::fitWidth);
  onClick(btVisaLapa, &PreviewWindow::fitPage);
  onClick(btDrukat, &PreviewWindow::DrukatClick);
  onClick(btSaglabat, &PreviewWindow::SaglabatClick);
  onClick(btAizvert, &Form::close);

  setWindowState(Qt::WindowMaximized);
  showPage(0);
  fitWidth();
}

void PreviewWindow::resizeEvent(QResizeEvent* event) {
  Form::resizeEvent(event);
  if (fitsWidth_) fitWidth();
}

void PreviewWindow::showPage(int page) {
  page_ = std::clamp(page, 0, std::max(layout_.pageCount() - 1, 0));
  lbLappuse->setText(QString{"%1 / %2"}.arg(page_ + 1).arg(std::max(layout_.pageCount(), 1)));
  btPirma->setEnabled(page_ > 0);
  btIepriekseja->setEnabled(page_ > 0);
  btNakama->setEnabled(page_ + 1 < layout_.pageCount());
  btPedeja->setEnabled(page_ + 1 < layout_.pageCount());
  pgLapa->update();
}

void PreviewWindow::setZoom(double zoom) {
  fitsWidth_ = false;
  zoom_ = std::clamp(zoom, kLeastZoom, kMostZoom);
  pgLapa->resizeToPage();
}

void PreviewWindow::fitWidth() {
  const int room = sbLapa->viewport()->width() - 2 * sbLapa->frameWidth();
  setZoom(std::max(room, 1) / layout_.page.paperWidth());
  fitsWidth_ = true;
}

void PreviewWindow::fitPage() {
  const QSize room = sbLapa->viewport()->size();
  setZoom(std::min(room.width() / layout_.page.paperWidth(),
                   room.height() / layout_.page.paperHeight()));
}

void PreviewWindow::printOn(QPrinter& printer) const {
  printer.setFullPage(true);
  printer.setPageOrientation(layout_.page.orientation == Orientation::Portrait
                                 ? QPageLayout::Portrait
                                 : QPageLayout::Landscape);
  printer.setDocName(layout_.caption);
  QPainter painter;
  if (!painter.begin(&printer)) throw Error{"Drukāt neizdevās !!!"};
  const double pixelsPerMm = printer.resolution() / kMillimetresPerInch;
  const int first = std::max(printer.fromPage(), 1) - 1;
  const int last = printer.toPage() > 0 ? printer.toPage() : layout_.pageCount();
  for (int page = first; page < std::min(last, layout_.pageCount()); ++page) {
    if (page > first) printer.newPage();
    PaintPage(painter, layout_, page, pixelsPerMm);
  }
}

void PreviewWindow::DrukatClick() {
  QPrinter printer{QPrinter::HighResolution};
  printer.setPageSize(QPageSize{QPageSize::A4});
  QPrintDialog dialog{&printer, this};
  dialog.setMinMax(1, layout_.pageCount());
  if (dialog.exec() == QDialog::Accepted) printOn(printer);
}

void PreviewWindow::SaglabatClick() {
  const auto path =
      AskFileToSave("PDF (*.pdf);;Excel (*.xlsx)", layout_.caption + ".pdf", {"pdf", "xlsx"});
  if (!path) return;
  if (QFileInfo{*path}.suffix().compare("xlsx", Qt::CaseInsensitive) == 0) {
    SaveSheet(layout_, *path);
  } else {
    SavePdf(layout_, *path);
  }
}

void Preview(const ReportLayout& layout, QWidget* owner) {
  PreviewWindow window{owner, layout};
  window.showModal();
}
