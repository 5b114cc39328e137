#include "framework/estrutura.h"

#include "tests/support/database_test.h"

namespace hublo::test {
namespace {

class Estrutura : public DatabaseTest {
 protected:
  void SetUp() override {
    OpenEmpty();
    CriarTabela(*conv, "PAI", {{"TIPO", ftFixedChar, 1}, {"ID", ftInteger}, {"NOME", ftString, 9}}, "TIPO, ID");
    conv->CriarIndice("IXPAITIPO", "PAI", Desc, "NOME, TIPO");
    conv->CriarIndice("IXPAINOME", "PAI", Asc, "NOME");
    CriarTabela(*conv, "FILHO", {{"TIPOPAI", ftFixedChar, 1}, {"IDPAI", ftInteger}}, "");
    conv->CriarCONSTRAINTS("FILHO", "FKFILHO", "TIPOPAI, IDPAI", "PAI", "TIPO, ID", Cascade);
    pai = Schema("PAI");
    filho = Schema("FILHO");
  }

  void ExpectAllBack() {
    EXPECT_EQ(Schema("PAI"), pai);
    EXPECT_EQ(Schema("FILHO"), filho);
    EXPECT_FALSE(conv->TabelaCampoExiste("HUBLODEPENDENCIA"));
  }

  Lines pai;
  Lines filho;
};

TEST_P(Estrutura, RemovesWhatHoldsAFieldAndPutsItBack) {
  TnUtilEstrutura estrutura(*conv);
  estrutura.RemoverDependencias("PAI", "TIPO");
  estrutura.RemoverDependencias("PAI", "ID");
  EXPECT_FALSE(conv->CONSTRAINTSExiste("PKPAI") || conv->CONSTRAINTSExiste("FKFILHO") ||
               conv->INDICEExiste("IXPAITIPO"));
  EXPECT_TRUE(conv->INDICEExiste("IXPAINOME"));

  estrutura.RecriarDependencias();
  ExpectAllBack();
}

TEST_P(Estrutura, ALaterObjectFinishesWhatCouldNotBePutBack) {
  TnUtilEstrutura(*conv).RemoverDependencias("PAI", "TIPO");
  Exec("INSERT INTO FILHO VALUES ('A', 1)");
  EXPECT_NE(ErrorOf([&] { TnUtilEstrutura(*conv).RecriarDependencias(); }), "");
  EXPECT_EQ(Schema("PAI"), pai);

  Exec("DELETE FROM FILHO");
  TnUtilEstrutura(*conv).RecriarDependencias();
  ExpectAllBack();
}

INSTANTIATE_TEST_SUITE_P(, Estrutura, RealServers(), ServerName());

}  // namespace
}  // namespace hublo::test
