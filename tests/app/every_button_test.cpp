// Every entry of the main menu and every button of the tool bar, and in each window that one opens
// every button, tool button, check box and menu action, pressed once by the administrator in the
// sample shop.

#include <QTest>

#include "app/ui/main_form.h"
#include "app/ui/start_form.h"
#include "button_walk.h"
#include "platform/ui/messages.h"
#include "support/shop_test.h"

namespace {

/// The launcher's cost report, whose name is longer than a line.
constexpr auto kCostReport =
    "TStandartizetasAtskaites: btAtskVeidot (Pašizmaksas aprēķins - NAV, JO GAIDU INFO NO "
    "PASŪTĪTĀJA)";

/// Presses that rightly change nothing in the sample shop, at the moment that the walk makes them.
const QSet<QString> kIdle{
    // Out and in again leave the page as wide as the window, where it opened.
    "PreviewWindow: btLapasPlatums",
    // The sample's projects and products have no files attached, so none is picked to open.
    "TAddFiles: btOpen",
    // Pickers of a record, which serve only while it is being added or edited.
    "TProdukti: btProdukts",
    "TProdukti: btDarbs",
    "TProdukti: btMaterials",
    // Nothing is picked in the list that they work on.
    "Tn_agentsEdit: btDelDatums",
    "Tn_agentsEdit: btDeleteNedela",
    "Tn_agentsEdit: btDarbiUP",
    "Tn_agentsEdit: btDarbsDown",
    // The bank is "Nav noteikts" already.
    "Tn_klientEdit: btDelBanka",
    // The graph windows are empty, and the cost report waits for the customer's figures.
    "TPrDarbuGrupuPlansGrafiks: btDrukat",
    "TPrDarbuApjomuAtlikumsGrafiks: btDrukat",
    kCostReport,
    // Their lists are empty: the copied project has no notes, and a delete answered yes has
    // taken the only material.
    "TPasutijumi: btEditPiezimes",
    "TProdukti: btEditMateriali",
    // The group is empty: the copy starts a new row, which New has just started.
    "Tn_klprec: Kop1",
};

/// Controls that the walk does not bring within reach, being disabled or hidden whenever their turn
/// comes. The selection dialog shows only the pages of its report; the standard reports' walk
/// presses them all.
const QSet<QString> kUnreached{
    // The sample's reports fit on one page.
    "PreviewWindow: btPirma",
    "PreviewWindow: btIepriekseja",
    "PreviewWindow: btNakama",
    "PreviewWindow: btPedeja",
    // Files are opened from a project or a product that is being looked at, not edited.
    "TAddFiles: btAdd",
    "TAddFiles: btDelete",
    // Flags of a record that serve only in some of its states, which the walk leaves before.
    "Tn_klprec: CheckPAKALPOJUMS",
    "TProdukti: VAR_DARBU",
    "TProdukti: NEPIESKIRT_DARBU",
    // The window keeps the row that was being edited when it closed, as it was.
    "TTimeData: BtDelete",
    // Nothing tells yet which stations a worker may use.
    "Tn_agentsEdit: btNodalas",
    // Serve after a search found a client; the walk searches for nothing.
    "Tn_klientSaraksts: spTurpinMekl",
    "Tn_klientSaraksts: Turpintmekltklientu1",
    // The refusal takes the work out of control, so that the dialog does not open again for it.
    "TNepienemtEdit: btClose",
};

void Swipe(QWidget& window, const QString& card) {
  // Work control's reader is a hidden edit, which a click in its list takes the focus from.
  if (auto* reader = window.findChild<QWidget*>("edKods")) reader->setFocus();
  QWidget* reader = window.focusWidget() ? window.focusWidget() : &window;
  QTest::keyClicks(reader, card);
  QTest::keyClick(reader, Qt::Key_Return);
}

class EveryButton : public ShopTest,
                    public testing::WithParamInterface<std::tuple<const char*, bool>> {
 protected:
  EveryButton() : ShopTest(Shop::Sample) {
    // Questions are answered no, or in a second walk yes. A file to save goes to the test's
    // folder; one to open is a small picture.
    PromptAnswerer = [this](const Prompt& prompt) -> std::optional<QString> {
      if (prompt.kind != Prompt::Kind::File) {
        walk_.noteMessage(prompt.text);
        if (prompt.kind == Prompt::Kind::Question && yes_) return "yes";
        return std::nullopt;
      }
      walk_.noteFileBox(prompt.text);
      if (prompt.text.contains("*.pdf")) return inFolder("walk.pdf");
      if (prompt.text.contains("*.xlsx")) return inFolder("walk.xlsx");
      return picture_;
    };
    walk_.outside = [this] { return static_cast<int>(openedFiles().size()); };
    walk_.idle = kIdle;
    // The card reader types a card and Enter: a worker's at the terminal, the controller's in
    // work control.
    walk_.before["TDarbinekuEkrans"] = [](QWidget& window) { Swipe(window, "111"); };
    walk_.before["TDarbuKontrole"] = [](QWidget& window) { Swipe(window, "161"); };
    walk_.everyChoice["TStandartizetasAtskaites"] = {"rdAtskForma", {"btAtlase", "btAtskVeidot"}};
    Ensure(MainForm, "PARAUGS").present();
  }
  ~EveryButton() override {
    delete MainForm;
    delete StartForm;
  }

  ButtonWalk walk_;
  /// Whether questions are answered yes: each entry is walked on a copy of the sample of its own.
  bool yes_ = false;
  QString picture_ = writeFile(
      "walk.png", QByteArray::fromBase64("iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42"
                                         "mP8z8DwHwAFBQIAX8jx0gAAAABJRU5ErkJggg=="));
};

const char* const kEntries[] = {
    "Darbinieki1",
    "Darbimateriliproduktispecifikcijas1",
    "Klienti1",
    "ProjektuStadijas1",
    "Stacijas1",
    "Projekti1",
    "Produkti1",
    "Laikaieraksti1",
    "Darbiniekudarbaekrns1",
    "Darbukontrole1",
    "Darbuplns1",
    "mStandartizetasAtskaites",
    "Darbiniekuproduktivittessaldzinana1",
    "Dienasatskaiteuzemail1",
    "Sistmasiestdana1",
    "Saglabtoaiuplatumudzana1",
    "Darbuplnaprrins1",
    "Parsistmu1",
};

INSTANTIATE_TEST_SUITE_P(Menu, EveryButton,
                         testing::Combine(testing::ValuesIn(kEntries), testing::Bool()),
                         [](const auto& info) {
                           return std::string{std::get<0>(info.param)} +
                                  (std::get<1>(info.param) ? "_AnsweredYes" : "_AnsweredNo");
                         });

TEST_P(EveryButton, OfTheWindowsThatTheEntryOpensWorks) {
  yes_ = std::get<1>(GetParam());
  walk_.pressOne(*MainForm, std::get<0>(GetParam()));
  EXPECT_THAT(walk_.faults, IsEmpty()) << walk_.presses.join("\n");
  QStringList unpressed = walk_.unpressed();
  unpressed.removeIf([](const QString& control) {
    return kUnreached.contains(control) || control.startsWith("TAtlaseAtsk: ");
  });
  EXPECT_THAT(unpressed, IsEmpty());
  EXPECT_GT(walk_.pressed, 0);
}

TEST_F(EveryButton, OfTheToolBarCallsUpItsWindow) {
  walk_.deepest = 1;  // the windows themselves are walked from the menu
  for (const auto* button : {"btDarbinieki", "btProjekti", "btProdukti", "btDarbiniekuEkrans",
                             "btDarbuKontrole", "btDarbuPlans", "spMimimizet"}) {
    walk_.pressOne(*MainForm, button);
    MainForm->present();
  }
  EXPECT_THAT(walk_.faults, IsEmpty());
  EXPECT_THAT(walk_.presses,
              ElementsAre(Has("shows TAgentiSar"), Has("shows TPasutijumi"), Has("shows TProdukti"),
                          Has("shows TDarbinekuEkrans"), Has("shows TDarbuKontrole"),
                          Has("shows TDarbuPlans"), Has("changes the window")));
}

}  // namespace
