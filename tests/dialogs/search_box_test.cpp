#include "dialogs/ui/find_n_klient.h"
#include "support/window_test.h"

namespace {

class SearchBox : public WindowTest {
 protected:
  TFindN_KLIENT& box = Ensure(FindN_KLIENT, owner());
};

TEST_F(SearchBox, EachSearchStartsEmptyAndEndsByEnterTheButtonOrTheCloseBox) {
  inNextDialog([this] {
    snap();
    EXPECT_EQ(focused(), "shMeklet");
    typeKeys("Ozols\r");
  });
  EXPECT_TRUE(box.showModal());
  EXPECT_EQ(box.searchText(), "Ozols");

  inNextDialog([this] {
    EXPECT_EQ(text("shMeklet"), "");
    type("shMeklet", "*K301");
    click("btMeklet");
  });
  EXPECT_TRUE(box.showModal());
  EXPECT_EQ(box.searchText(), "*K301");

  inNextDialog([this] { typeKeys("Lie"); });  // closed by its close box
  box.showModal();
  EXPECT_EQ(box.searchText(), "Lie");
}

}  // namespace
