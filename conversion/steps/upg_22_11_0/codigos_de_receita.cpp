#include "grupos.h"

namespace hublo {
namespace {

struct CodigoDeReceita {
  int codigo;
  std::string_view aliquota;
  std::string_view descricao;
};

constexpr CodigoDeReceita kCodigos[] = {
    // code, rate, description
    {113851, "20", "CP patronal a cargo da empresa sobre a remuneração do segurado empregado ou trabalhador avulso"},
    {164651, "Variável (RAT X FAP)",
     "CP GILRAT a cargo da empresa sobre a remuneração do segurado empregado ou trabalhador avulso"},
    {114151, "6, 9 ou 12 ",
     "CP para financiamento de aposentadoria especial a cargo da empresa sobre a remuneração do segurado empregado ou trabalhador avulso"},
    {113852, "2,5",
     "CP adicional a cargo das instituiçoes financeiras sobre a remuneração do segurado empregado ou trabalhador avulso"},
    {113854, "20", "CP patronal a cargo da empresa sobre a remuneração do segurado contribuinte individual"},
    {114155, "6, 9 ou 12 ",
     "CP para financiamento de aposentadoria especial a cargo da empresa sobre a remuneração do segurado contribuinte individual"},
    {113855, "2,5",
     "CP adicional a cargo das instituiçoes financeiras sobre a remuneração do segurado contribuinte individual"},
    {113858, "8", "CP patronal a cargo do empregador doméstico sobre a remuneração do segurado empregado doméstico"},
    {164659, "0,8", "CP GILRAT a cargo do empregador doméstico sobre a remuneração do segurado empregado doméstico"},
    {113857, "3", "CP patronal a cargo do Microempreendedor - MEI sobre a remuneração do segurado empregado"},
    {113853, "20",
     "CP patronal a cargo da empresa SIMPLES com atividade concomitante sobre a remuneração do segurado empregado ou trabalhador avulso"},
    {164652, "Variável (RAT X FAP)",
     "CP GILRAT a cargo da empresa SIMPLES com atividade concomitante sobre a remuneração do segurado empregado ou trabalhador avulso"},
    {114152, "6, 9 ou 12",
     "CP adicional GILRAT a cargo da empresa SIMPLES com atividade concomitante sobre a remuneração do segurado empregado ou trabalhador avulso"},
    {113856, "20",
     "CP patronal a cargo da empresa SIMPLES com atividade concomitante sobre a remuneração do segurado contribuinte individual"},
    {117051, "2,5",
     "Salário-Educação a cargo da empresa sobre a remuneração do segurado empregado ou trabalhador avulso"},
    {117651, "0,2", "Incra a cargo da empresa sobre a remuneração do segurado empregado ou trabalhador avulso"},
    {117652, "2,7",
     "Incra (FPAS 531/795/825) a cargo da empresa sobre a remuneração do segurado empregado ou trabalhador avulso"},
    {118151, "1", "Senai a cargo da empresa sobre a remuneração do segurado empregado ou trabalhadoravulso"},
    {118451, "1,5", "Sesi a cargo da empresa sobre a remuneração do segurado empregado ou trabalhador avulso"},
    {119151, "1", "Senac a cargo da empresa sobre a remuneração do segurado empregado ou trabalhador avulso"},
    {119651, "1,5", "Sesc a cargo da empresa sobre a remuneração do segurado empregado ou trabalhador avulso"},
    {120051, "0,6", "Sebrae a cargo da empresa sobre a remuneração do segurado empregado ou trabalhador avulso"},
    {120052, "0,3",
     "Sebrae (FPAS 566/574/647) a cargo da empresa sobre a remuneração do segurado empregado ou trabalhador avulso"},
    {120551, "2,5", "FDEPM a cargo da empresa sobre a remuneração do segurado empregado ou trabalhador avulso"},
    {120951, "2,5",
     "Fundo Aeroviário a cargo da empresa sobre a remuneração do segurado empregado ou trabalhador avulso"},
    {121353, "2,5", "Senar a cargo da empresa sobre a remuneração do segurado empregado ou trabalhador avulso"},
    {121851, "1,5", "Sest a cargo da empresa sobre a remuneração do segurado transportador autônomo"},
    {121852, "1,5",
     "Sest a cargo do trabalhador (descontado pelo empresa) sobre a remuneração do segurado transportador autônomo"},
    {122151, "1", "Senat a cargo da empresa sobre a remuneração do segurado transportador autônomo"},
    {122152, "1",
     "Senat a cargo do trabalhador (descontado pela empresa) sobre a remuneração do segurado transportador autônomo"},
    {122551, "2,5", "Sescoop a cargo da empresa sobre a remuneração do segurado empregado ou trabalhador avulso"},
    {108251, "Variável", "CP do segurado empregado e trabalhador avulso"},
    {108252, "8", "CP do segurado empregado contratado por curto prazo - Lei 11.718/2009"},
    {108253, "Variável", "CP do segurado empregado doméstico"},
    {108254, "8",
     "CP do segurado empregado contratado por curto prazo por empregador segurado especial - Lei 11.718/2009"},
    {108255, "Variável", "CP do segurado empregado contratado por empregador segurado especial"},
    {108257, "Variável", "CP do segurado empregado contratado por empregador MEI"},
    {109951, "11", "CP do segurado contribuinte individual - 11%"},
    {109952, "20", "CP do segurado contribuinte individual - 20%"},
    {593656, "Tabela Progressiva", "IRRF - Decisão da Justiça do Trabalho"},
    {188951, "Tabela Progressiva", "IRRF - RRA - Decisão da Justiça do Trabalho"},
};

}  // namespace

void CriarCodigosDeReceita(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando tabela ESOCIALCODRECEITARECLAMAT");
  CriarTabela(conv, "ESOCIALCODRECEITARECLAMAT",
              {{"CODIGORECEITA", ftInteger, NotNull},
               {"DESCRICAO", ftString, 300, NotNull},
               {"ALIQUOTA", ftString, 30, NotNull}},
              "CODIGORECEITA");

  // They are loaded all or none, so the first speaks for the rest.
  conv.Reconectar();
  if (nDMSQLDataSet.PegarTemRegistro("ESOCIALCODRECEITARECLAMAT", "CODIGORECEITA",
                                     Sql("CODIGORECEITA=%s", kCodigos[0].codigo)))
    return;
  conv.IncProgresso("Inserindo registros na tabela ESOCIALCODRECEITARECLAMAT...");
  TConvBlockCommand bloco;
  for (const auto& [codigo, aliquota, descricao] : kCodigos) {
    bloco.AddCommand(
        Sql("INSERT INTO ESOCIALCODRECEITARECLAMAT (CODIGORECEITA, DESCRICAO, ALIQUOTA) VALUES (%s, %s, %s)", codigo,
            descricao, aliquota));
  }
  EmTransacao(conv, [&] { bloco.ExecutarCommands(); });
}

}  // namespace hublo
