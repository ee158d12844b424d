#include "shopfloor/control_list.h"

#include "support/shop_test.h"

namespace {

struct Case {
  const char* what;
  int kontrole;
  /// The earliest start of all the work's records, and of its open ones; empty for none.
  const char* firstStart;
  const char* openStart;
  double hours;
  const char* sentToControl;
  Duration extraTime;
  const char* status;
  const char* remaining;
};

Record Row(const Case& c) {
  const auto moment = [](const char* text) { return *text ? Value{At(text)} : Value{}; };
  auto fields = std::make_shared<FieldList>();
  for (const auto* name : {"KONTROLE", "TIME_RECORDS", "REAL_TIME_START", "OPEN_START", "STUNDU_SK",
                           "KONTROLE_LAIKS", "KONTROLE_PAPILDLAIKS"}) {
    fields->push_back({.name = name});
  }
  return {
      fields,
      {c.kontrole, *c.firstStart ? 1 : 0, moment(c.firstStart), moment(c.openStart), c.hours,
       moment(c.sentToControl), c.extraTime == Duration::zero() ? Value{} : Value{c.extraTime}}};
}

class ControlList : public ShopTest {
 protected:
  ControlList() : ShopTest(Shop::Sample) {}  // breaks 0:00-8:00, 12:00-13:00 and 17:00-24:00
};

TEST_F(ControlList, TellsEachWorksStateAndTheTimeToItsExpectedEnd) {
  const Moment now = At("18.03.2026 15:00");
  const Case cases[] = {
      {"waiting", 1, "17.03.2026 08:00", "", 8, "17.03.2026 16:50", {}, "Kontrole", ""},
      {"not begun", 0, "", "", 8, "", {}, "Nav uzsākts", ""},
      {"gone home", 0, "17.03.2026 08:00", "", 8, "", {}, "Dienas beigas", "22:00"},
      {"late", 0, "18.03.2026 13:00", "18.03.2026 13:00", 1, "", {}, "Kavējums", "-1:00"},
      {"days late", 0, "16.03.2026 08:00", "16.03.2026 08:00", 2, "", {}, "Kavējums", "-53:00"},
      {"a day and more left",
       0,
       "18.03.2026 15:00",
       "18.03.2026 15:00",
       10,
       "",
       {},
       "Procesā",
       "26:00"},
      {"mending", 2, "17.03.2026 08:00", "18.03.2026 10:00", 8, "18.03.2026 10:00", 8h, "Labošanā",
       "19:00"},
      {"mending late", 0, "17.03.2026 08:00", "18.03.2026 10:00", 8, "18.03.2026 10:00", 2h,
       "Kavējums", "-3:00"},
      {"begun long before",
       0,
       "16.03.2026 08:00",
       "18.03.2026 14:00",
       2,
       "",
       {},
       "Procesā",
       "53:00"},
  };
  for (const Case& c : cases) {
    const ControlStatus shown = StatusOf(Row(c), now);
    EXPECT_EQ(shown.status, c.status) << c.what;
    EXPECT_EQ(shown.remaining, c.remaining) << c.what;
  }
}

}  // namespace
