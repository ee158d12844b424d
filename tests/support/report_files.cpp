#include "support/report_files.h"

#include "platform/report/report_output.h"
#include "support/folders.h"

QString KeepPdf(const ReportLayout& layout, const QString& name) {
  const QString path = InScreensFolder(name + ".pdf");
  SavePdf(layout, path);
  return path;
}
