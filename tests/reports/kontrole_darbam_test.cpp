#include "reports/ui/kontrole_darbam.h"

#include "small_shop.h"

namespace {

/// Works that control refused once, of two controllers, with pictures that are there, missing or
/// broken.
class WorkControl : public SmallShop {
 protected:
  WorkControl() {
    const Key roof = product(roofPanel);
    const Key walls = product(goods("Sienas panelis"));
    const Key cladding = goods("Apšūšana");
    const QString six =
        PictureList({picture("sarkana.png", Qt::red), picture("zala.png", Qt::green),
                     writeFile("bojata.png", "nav bilde"), inFolder("nav.png"),
                     picture("zila.png", Qt::blue), picture("dzeltena.png", Qt::yellow)});
    const Key first = refused(roof, cladding, inese, six, "02.03.2026 16:40", 12,
                              {{"PLAN_START", At("01.03.2026 08:00")}});
    clock(anna, first, "01.03.2026 08:00", "01.03.2026 12:00");
    clock(peteris, first, "01.03.2026 08:00", "01.03.2026 12:00");
    clock(anna, first, "01.03.2026 13:00", "01.03.2026 17:00");
    // Single bars between the paths.
    refused(roof, framing, inese, inFolder("zila.png") + '|' + inFolder("sarkana.png"),
            "04.03.2026 10:15");
    clock(peteris,
          refused(walls, cladding, karlis, {}, "05.03.2026 09:00", 0,
                  {{"PLAN_START", At("03.03.2026 08:00")}}),
          "03.03.2026 08:00");
    clock(anna, refused(walls, framing, inese, inFolder("zala.png"), {}), "06.03.2026 08:00");

    work(walls, goods("Zāģēšana"), {},
         {{"ISKONTROLETAJS", inese}, {"KONTROLE", 3}});                          // never refused
    work(walls, cladding, {}, {{"KONTROLE_PAPILDLAIKS", 1h}, {"KONTROLE", 2}});  // by no controller
  }

  static QString PictureList(const QStringList& paths) {
    QString text;
    for (const QString& path : paths) text += '|' + path + '|';
    return text;
  }
  QString picture(const QString& name, Qt::GlobalColor colour) const {
    QImage image{40, 30, QImage::Format_RGB32};
    image.fill(colour);
    image.save(inFolder(name));
    return inFolder(name);
  }
  static Key refused(Key ofProduct, Key item, Key controller, const QString& pictures,
                     const QString& sent, const Value& hours = {}, Params columns = {}) {
    columns.insert(columns.end(), {{"KONTROLE", 3},
                                   {"ISKONTROLETAJS", controller},
                                   {"KONTROLE_PAPILDLAIKS", 90min},
                                   {"FOTO", pictures.isEmpty() ? Value{} : pictures},
                                   {"KONTROLE_LAIKS", sent.isEmpty() ? Value{} : At(sent)}});
    return work(ofProduct, item, hours, columns);
  }

  /// For each group, the colours of its frames that show a picture, by frame.
  static QStringList frames(const ReportLayout& layout) {
    QStringList groups;
    for (const auto& page : layout.pages) {
      for (const PlacedBand& placed : page) {
        if (placed.band.name != "bndGrupasSakums") continue;
        QStringList shown;
        for (const Ink& ink : placed.band.inks) {
          if (ink.kind != Ink::Kind::Picture) continue;
          EXPECT_EQ(ink.picture.size(), QSize(752, 552)) << "read at the frame's size";
          const int frame = 1 + (ink.rect.left() > 0 ? 1 : 0) + (ink.rect.top() > 0 ? 2 : 0);
          shown << QString::number(frame) + ':' + QColor{ink.picture.pixel(0, 0)}.name();
        }
        groups << shown.join(' ');
      }
    }
    return groups;
  }

  const Key inese = worker("Inese Šmite");
  const Key karlis = worker("Kārlis Eglītis");
  const Key anna = worker("Anna Bērziņa");
  const Key peteris = worker("Pēteris Ozols");
  const Key roofPanel = goods("Jumta panelis");
  const Key framing = goods("Karkasa montāža");
  TPrKontroleDarbam report{owner()};
};

TEST_F(WorkControl, ShowsEachControllersRunOfWorksUnderThePicturesOfItsFirst) {
  report.DarbiniekiAtlase = "Atlasīti visi";
  const ReportLayout layout = report.run();
  // A frame shows its own work's picture or none: never a missing, broken or earlier one.
  EXPECT_THAT(frames(layout), ElementsAre("1:#ff0000 2:#00ff00", "", "1:#00ff00"));
  EXPECT_THAT(shades(layout),
              ElementsAre("#ffffff", "#a8a8a8", "|", "#ffffff", "|", "#a8a8a8", "|"));

  const QString pdf = KeepPdf(layout, "KontroleDarbam");
  EXPECT_EQ(PdfPageCount(pdf), 3);
  EXPECT_THAT(
      PdfRows(pdf),
      testing::IsSupersetOf(
          {"Kontrole konkrētam darbam ar bildēm",
           "Produkts (-i):", "Kontrolētājs(-i): Atlasīti visi",
           "Darbs(-i) :", "Darbinieks(-i) Produkts Darbs Darba laiks no Darba laiks līdz",
           "Anna Bērziņa,Pēteris Ozols Jumta panelis Apšūšana 01.03.2026 8:00:00 01.03.2026 "
           "20:00:00",
           "Nav zināms Jumta panelis Karkasa montāža",
           "Kontrolētājs : Inese Šmite__________________________________, kontrole fiksēta : "
           "04.03.2026 10:15:00",
           "Pēteris Ozols Sienas panelis Apšūšana 03.03.2026 8:00:00",
           "Kontrolētājs : Kārlis Eglītis__________________________________, kontrole fiksēta : "
           "05.03.2026 9:00:00",
           "Anna Bērziņa Sienas panelis Karkasa montāža",
           "Kontrolētājs : Inese Šmite__________________________________, kontrole fiksēta :"}));
}

TEST_F(WorkControl, EachSelectionNarrowsTheWorks) {
  const std::vector<std::pair<std::function<void()>, QStringList>> cases{
      {[&] {
         report.ControllerFilter = chosen({{inese, ""}}).condition("O_ZQ_DARBI.ISKONTROLETAJS");
       },
       {"#ffffff", "#a8a8a8", "#ffffff", "|"}},
      {[&] {
         report.ProductFilter = chosen({{roofPanel, ""}}).condition("O_ZQ_PRODUKTS.ISPRODUKTS");
       },
       {"#ffffff", "#a8a8a8", "|"}},
      {[&] {
         report.WorkFilter = chosen({{framing, ""}}, true).condition("O_ZQ_DARBI.ISPRECE");
       },
       {"#ffffff", "|", "#a8a8a8", "|"}},
  };
  for (const auto& [choose, shaded] : cases) {
    report.ControllerFilter = report.ProductFilter = report.WorkFilter = "";
    choose();
    EXPECT_EQ(shades(report.run()), shaded);
  }
}

}  // namespace
