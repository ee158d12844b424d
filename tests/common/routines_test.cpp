#include <QFileInfo>
#include <QTemporaryDir>
#include <numeric>

#include "common/dates.h"
#include "common/key_set.h"
#include "common/qr_bitmap.h"
#include "common/scramble.h"
#include "common/texts.h"
#include "platform/base/encoding.h"
#include "support/shop_test.h"

TEST(Dates, MonthsBeginAndEndAtMidnight) {
  EXPECT_EQ(FirstDayOfMonth(At("15.03.2024 14:30")), At("01.03.2024"));
  EXPECT_EQ(LastDayOfMonth(At("15.02.2024 14:30")), At("29.02.2024"));
  EXPECT_EQ(LastDayOfMonth(At("31.12.2023")), At("31.12.2023"));
  EXPECT_EQ(YearOfDate(At("31.12.1999 23:59")), 1999);
  EXPECT_EQ(DateToIsoText(At("5.3.2024")), "2024-03-05");
}

TEST(Texts, AreJoinedSearchedAndTranslated) {
  EXPECT_EQ(JoinConditions({"", "A=1", "", "B=2"}), " AND A=1 AND B=2");
  EXPECT_EQ(PosNth("||", "a||b||c", 1), 2);
  EXPECT_EQ(PosNth("||", "a||b||c", 2), 5);
  EXPECT_EQ(PosNth("||", "|||", 2), 2);
  EXPECT_EQ(PosNth(":", "12:34:56", 2), 6);
  EXPECT_EQ(
      PosNth("||", "a||b||c", 3) + PosNth("", "a", 1) + PosNth("a", "a", 0) + PosNth("a", "a", -1),
      0);
  EXPECT_EQ(ReplaceChars("abc", "ab", "ba"), "bac");
  EXPECT_EQ(ToLatinLetters("Ģirts Ūdris, Щука/Юрий € 5"), "Girts Udris, Suka-Jrii € 5");
  EXPECT_EQ(ToLatinLetters("ĀČĒĢĪĶĻŅŠŪŽ ёЁъЪыЫьЬэЭ"), "ACEGIKLNSUZ jJ--iI--eE");
}

TEST(KeySets, AreReadTolerantly) {
  EXPECT_THAT(ParseKeySet(u"|12||x||40||||40||7"), ElementsAre(12, 40, 40));
  EXPECT_EQ(KeySetText({12, 40}), "|12||40|");
  EXPECT_FALSE(KeySetContains("|112||120|", 12));
  EXPECT_THAT(KeysFoundIn("3,7, 1=1) --"), ElementsAre(3, 7, 1, 1));
}

TEST_F(ShopTest, AConditionTakesAnyNumberOfKeys) {
  Keys keys(5000);
  std::iota(keys.rbegin(), keys.rend(), 1);
  EXPECT_THAT(stored("SELECT ISN FROM N_BANKA WHERE " + InKeys("ISN", keys)), ElementsAre("1"));
  EXPECT_THAT(stored("SELECT ISN FROM N_BANKA WHERE " + InKeys("ISN", {})), IsEmpty());
}

TEST(Scrambling, RoundTripsAndCanAlwaysBeStored) {
  QString alphabet = "ĀāČčĒēĢģĪīĶķĻļŅņŠšŪūŽž€";
  for (char ascii = ' '; ascii <= '~'; ++ascii) alphabet += ascii;
  for (const QChar first : alphabet) {
    const QString plain = first + alphabet + ' ';
    const QString scrambled = ScrambleText(plain);
    ASSERT_EQ(UnscrambleText(scrambled), plain);
    ASSERT_FALSE(scrambled.contains(' ') || scrambled.contains(QChar{}));
    ASSERT_EQ(Encode(scrambled, Encoding::Win1257).size(), plain.size());
  }
  EXPECT_FALSE(CanScramble("пароль"));
  EXPECT_EQ(ScrambleText("ADMIN"), "-M@ļ+") << "stored users could no longer log in";
}

TEST(QrBitmaps, PaintEachModuleAsASquareWithNoMargin) {
  QTemporaryDir folder;
  const QString file = folder.filePath("QR.bmp");
  const QImage code = MakeQrBitmap("ID:A403\n", 12, file);
  ASSERT_FALSE(code.isNull());
  EXPECT_EQ(code.width(), 21 * 12);  // the smallest version, 21 modules a side
  EXPECT_EQ(code.height(), code.width());
  // The finder pattern fills the top left corner: a dark ring, a light one, a dark core.
  EXPECT_EQ(code.pixelColor(0, 0), Qt::black);
  EXPECT_EQ(code.pixelColor(11, 11), Qt::black);
  EXPECT_EQ(code.pixelColor(12, 12), Qt::white);
  EXPECT_EQ(code.pixelColor(36, 36), Qt::black);
  EXPECT_EQ(QImage{file}.size(), code.size());

  EXPECT_TRUE(MakeQrBitmap(QByteArray(3000, 'x'), 12, folder.filePath("long.bmp")).isNull());
  EXPECT_FALSE(QFileInfo::exists(folder.filePath("long.bmp")));
}
