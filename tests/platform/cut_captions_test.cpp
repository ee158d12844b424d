#include "support/cut_captions.h"

#include "platform/ui/controls.h"
#include "platform/ui/layout.h"
#include "support/seat_test.h"

namespace {

TEST(CutShort, NamesTheCaptionsThatTheirControlsCutAndNoneThatFit) {
  QWidget window;
  window.setObjectName("Logs");
  auto* fits = New<QLabel>("lbVards", "Vārds, uzvārds");
  auto* cut = New<QLabel>("lbAdrese", "Juridiskā adrese");
  auto* sign = New<QPushButton>("btNakama", ">");
  auto* save = New<QPushButton>("btSaglabat", "Saglabāt izmaiņas");
  auto* check = New<QCheckBox>("chkVisi", "Visi, izņemot atzīmētos");
  cut->setFixedWidth(cut->sizeHint().width() / 2);
  sign->setFixedWidth(sign->fontMetrics().height() * 3);
  save->setFixedWidth(save->sizeHint().width() / 2);
  window.setLayout(Column{fits, cut, sign, save, check});
  window.show();
  EXPECT_THAT(CutShort(window),
              ElementsAre(Has("lbAdrese: Juridiskā adrese"), Has("btSaglabat: Saglabāt izmaiņas")));

  check->setFixedWidth(check->sizeHint().width() - 1);
  window.resize(QSize{10000, 10000});
  EXPECT_THAT(CutShort(window), ElementsAre("Logs: larger than the screen", Has("lbAdrese"),
                                            Has("btSaglabat"), Has("chkVisi")));
}

}  // namespace
