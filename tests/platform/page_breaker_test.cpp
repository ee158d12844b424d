#include "platform/report/page_breaker.h"

#include "support/seat_test.h"

namespace {

struct Case {
  const char* what;
  std::vector<double> heights;
  /// Page and top of each band.
  std::vector<std::pair<int, double>> places;
};

/// Pages 100 high whose header takes 10; the first band repeats on every page.
std::vector<std::pair<int, double>> Placed(const std::vector<double>& heights) {
  PageBreaker breaker{100, 10};
  std::vector<std::pair<int, double>> places;
  for (size_t band = 0; band < heights.size(); ++band) {
    const auto place =
        band == 0 ? breaker.placeRepeated(heights[band]) : breaker.place(heights[band]);
    places.emplace_back(place.page, place.top);
  }
  return places;
}

TEST(PageBreaking, BandsGoWhereTheyFit) {
  const std::vector<Case> cases{
      {"all on one page", {5, 40, 45}, {{0, 10}, {0, 15}, {0, 55}}},
      {"an exact fit stays", {5, 40, 45, 0}, {{0, 10}, {0, 15}, {0, 55}, {0, 100}}},
      {"the next page repeats the header band",
       {5, 40, 45, 1, 30},
       {{0, 10}, {0, 15}, {0, 55}, {1, 15}, {1, 16}}},
      {"a band taller than a page gets a page of its own",
       {5, 10, 120, 10},
       {{0, 10}, {0, 15}, {1, 15}, {2, 15}}},
      {"a tall band on a page of its own does not leave an empty page before it",
       {5, 150},
       {{0, 10}, {0, 15}}},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(Placed(test.heights), test.places) << test.what;
  }
}

TEST(PageBreaking, ThereIsAlwaysAPageAndRepeatedBandsStandUnderTheHeader) {
  PageBreaker breaker{100, 12};
  EXPECT_EQ(breaker.pages(), 1);
  breaker.placeRepeated(8);
  breaker.place(80);
  EXPECT_EQ(breaker.place(1).page, 1);
  EXPECT_EQ(breaker.pages(), 2);
  EXPECT_EQ(breaker.repeatedTop(), 12);
}

}  // namespace
