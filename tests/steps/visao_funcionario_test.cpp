#include "conversion/shared/visao_funcionario.h"

#include "tests/support/database_test.h"

namespace hublo::test {
namespace {

constexpr Acrescimo kAcrescimos[] = {
    {"21.4.0", "A.X", ", A.Y"},
    {"21.6.0", "A.Y", ", A.Z"},
    {"21.7.0", "B.W", ", B.V"},
};

TEST(EmployeeView, TakesTheAdditionsUpToTheRelease) {
  EXPECT_EQ(Acrescentar("SELECT A.X FROM A", kAcrescimos, "21.3.2"), "SELECT A.X FROM A");
  EXPECT_EQ(Acrescentar("SELECT A.X FROM A", kAcrescimos, "21.6.0"), "SELECT A.X, A.Y, A.Z FROM A");
}

TEST(EmployeeView, AnAdditionWithoutItsPlaceOrWithTwoRaisesNamingReleaseAndPlace) {
  EXPECT_THAT(ErrorOf([] { Acrescentar("SELECT A.X FROM A", kAcrescimos, "21.7.0"); }),
              testing::AllOf(HasSubstr("21.7.0"), HasSubstr("\"B.W\" to add to")));
  EXPECT_THAT(ErrorOf([] { Acrescentar("SELECT A.X FROM A WHERE A.X > 0", kAcrescimos, "21.4.0"); }),
              testing::AllOf(HasSubstr("21.4.0"), HasSubstr("\"A.X\" more than once")));
}

}  // namespace
}  // namespace hublo::test
