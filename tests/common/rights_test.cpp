#include "common/rights.h"

#include "common/scramble.h"
#include "support/shop_test.h"

using Rights = ShopTest;

TEST_F(Rights, ComeFromTheFirstEntryOfTheCode) {
  struct Case {
    QString text;
    QString allowed;
    bool menu;
  };
  for (const auto& [text, allowed, menu] : std::vector<Case>{{"!F_TTTT!E_TFTF", "TFTF", true},
                                                             {"!E_TT", "TTFF", true},
                                                             {"!E_tttt", "FFFF", false},
                                                             {"!E_FFFF!E_TTTT", "FFFF", true},
                                                             {"X!E_TTTT", "TTTT", false},
                                                             {"", "FFFF", false}}) {
    logInAs("ANNA", text);
    QString answers;
    for (const Right kind : {Right::Open, Right::Edit, Right::Add, Right::Delete}) {
      answers += CheckUserRight("!E", kind) ? 'T' : 'F';
    }
    EXPECT_EQ(answers, allowed) << text;
    EXPECT_EQ(HasAnyRight("!E"), menu) << text;
  }
}

TEST_F(Rights, TheAdministratorHoldsAllButAFewAndHasFixedFlags) {
  EXPECT_TRUE(CheckUserRight("!E", Right::Delete));
  EXPECT_TRUE(CheckUserRight("!E", Right::LAUTATBL));
  EXPECT_FALSE(CheckUserRight("!E", Right::DRIKST_BLACK));
  EXPECT_FALSE(CheckUserRight("!1", Right::Open));
  EXPECT_FALSE(CheckUserRight("78", Right::LAUTATBL));
}

TEST_F(Rights, AUsersFlagsAndTextsComeFromTheRow) {
  insert("O_USERS", {{"GNOS", ScrambleText("ĀRIJA")},
                     {"FULLNAME", ScrambleText("Ārija Ozola")},
                     {"TIKAILIETOTAJAKL", "T"},
                     {"LAUTATBL", "t"},
                     {"AIZLIEGTCENAS", "|3|"},
                     {"PRGRUPAS", "12,"},
                     {"NEBLOKPECIZDR", "T"}});
  LoadUserRights("ĀRIJA");
  EXPECT_TRUE(CheckUserRight("", Right::TIKAILIETOTAJAKL));
  EXPECT_FALSE(CheckUserRight("", Right::LAUTATBL));
  EXPECT_EQ(MainFormDati->ForbiddenPriceList, "|3|");
  EXPECT_EQ(GetUserInfo("ĀRIJA", UserInfo::FullName), "Ārija Ozola");
  EXPECT_EQ(GetUserInfo("ĀRIJA", UserInfo::GoodsGroups), "12,");
  EXPECT_EQ(GetUserInfo("ĀRIJA", UserInfo::NeblokPecIzdr), "T");
  EXPECT_TRUE(MainFormDati->UserRightFlags.NEBLOKPECIZDR);
  EXPECT_EQ(GetUserInfo("CITS", UserInfo::FullName), "");
  EXPECT_EQ(GetUserInfo("CITS", UserInfo::NeblokPecIzdr), "");
}
