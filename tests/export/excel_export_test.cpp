#include "export/excel_export.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "support/read_back.h"
#include "support/shop_test.h"

namespace {

class ExcelExport : public ShopTest {
 protected:
  /// A writer with a text, an integer and a floating-point column.
  static void addColumns(TExcelExport& file) {
    file.AddColumn("Produkts", kExcelText);
    file.AddColumn("Skaits", kExcelInteger);
    file.AddColumn("Daudzums, m³ & %", kExcelFloat);
  }

  static void line(TExcelExport& file, const QString& name, const QString& count,
                   const QString& quantity) {
    file.SetValue("Produkts", name);
    file.SetValue("Skaits", count);
    file.SetValue("Daudzums, m³ & %", quantity);
    file.InsertLine();
  }
};

TEST_F(ExcelExport, NumbersStayNumbersAndTextsStayTexts) {
  {
    TExcelExport file{"Izlaide.XLSX"};
    addColumns(file);
    line(file, "Māja Ērgļos €", "3", "2,5");
    line(file, "=1+2", "", "1234.125");
    line(file, "@SUM(A1:A2)", "2,6", "-0,1");
    file.SetValue("PRODUKTS", QString(300, u'ž'));
    file.InsertLine();
  }
  EXPECT_THAT(SheetRows(inFolder("Izlaide.XLSX")),
              ElementsAre(R"(["PRODUKTS","SKAITS","DAUDZUMS__M³_AND_PROC"])",
                          R"(["Māja Ērgļos €",3,2.5])", R"(["=1+2",0,1234.125])",
                          R"x(["@SUM(A1:A2)",3,-0.1])x", "[\"" + QString(255, u'ž') + "\",0,0]"));
}

TEST_F(ExcelExport, AFileWithoutLinesHasItsHeaderRow) {
  {
    TExcelExport file{inFolder("tukss.xlsx")};
    addColumns(file);
  }
  EXPECT_THAT(SheetRows(inFolder("tukss.xlsx")),
              ElementsAre(R"(["PRODUKTS","SKAITS","DAUDZUMS__M³_AND_PROC"])"));
}

TEST_F(ExcelExport, AFileOfTheSameNameIsReplaced) {
  writeFile("Izlaide.XLSX", "vecais saturs");
  TExcelExport file{"Izlaide.XLSX"};
  addColumns(file);
  line(file, "Jauns", "1", "1");
  file.Close();
  file.Close();
  EXPECT_FALSE(file.failed());
  EXPECT_THAT(SheetRows(inFolder("Izlaide.XLSX")), ElementsAre(Has("PRODUKTS"), Has("Jauns")));
}

TEST_F(ExcelExport, ALinkAtTheNameIsReplacedAndWhatItPointsAtIsLeftAlone) {
  const QString pay = writeFile("algas.txt", "Jānis 1200");
  QFile::link(pay, inFolder("Izlaide.XLSX"));
  {
    TExcelExport file{"Izlaide.XLSX"};
    addColumns(file);
    line(file, "Jauns", "1", "1");
  }
  EXPECT_FALSE(QFileInfo{inFolder("Izlaide.XLSX")}.isSymLink());
  EXPECT_THAT(SheetRows(inFolder("Izlaide.XLSX")), ElementsAre(Has("PRODUKTS"), Has("Jauns")));
  QFile kept{pay};
  EXPECT_TRUE(kept.open(QFile::ReadOnly) && kept.readAll() == "Jānis 1200");
  EXPECT_THAT(QDir{inFolder({})}.entryList({"*Izlaide*"}, QDir::Hidden | QDir::Files),
              ElementsAre("Izlaide.XLSX"));
}

TEST_F(ExcelExport, ALineThatCannotBeWrittenIsReportedAndTheNextOnesAreWritten) {
  {
    TExcelExport file{"Izlaide.XLSX"};
    addColumns(file);
    line(file, "Pirmā", "1", "1");
    line(file, "Otrā", "divi", "2");
    file.SetValue("Cena", "4");
    EXPECT_FALSE(file.InsertLine());
    line(file, "Ceturtā", "4", "4");
  }
  EXPECT_THAT(messages(), ElementsAre(Has("Rinda 2: kolonnā SKAITS nav skaitlis: divi"),
                                      Has("Rinda 3: nav kolonnas CENA")));
  EXPECT_THAT(stored("SELECT LOGA_NOS FROM O_ERRORINFO"),
              ElementsAre("TExcelExport::InsertLine", "TExcelExport::InsertLine"));
  EXPECT_THAT(SheetRows(inFolder("Izlaide.XLSX")),
              ElementsAre(Has("PRODUKTS"), Has("Pirmā"), Has("Ceturtā")));
}

TEST_F(ExcelExport, AFileThatCannotBeWrittenOrReplacedIsReportedOnce) {
  QDir{inFolder({})}.mkdir("Mape.XLSX");  // a folder of that name cannot be replaced
  for (const QString& name : {inFolder("Mape.XLSX"), inFolder("nav/tādas/mapes.xlsx")}) {
    SCOPED_TRACE(name.toStdString());
    TExcelExport file{name};
    addColumns(file);
    line(file, "Pirmā", "1", "1");
    line(file, "Otrā", "2", "2");
    file.Close();
    EXPECT_TRUE(file.failed());
    EXPECT_THAT(messages(), ElementsAre(Has(name)));
  }
  EXPECT_FALSE(QFile::exists(inFolder("nav")));
}

}  // namespace
