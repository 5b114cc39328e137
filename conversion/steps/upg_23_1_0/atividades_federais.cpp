// The subclasses of the CNAE, each with its rate of work-accident insurance (SAT), as revised on 1 July 2020.

#include "conversion/shared/anunciadas.h"
#include "grupos.h"

namespace hublo {
namespace {

struct Atividade {
  std::string_view codigo;
  int percentualSat;
  std::string_view descricao;
};

constexpr std::string_view kEncerradas =
    "'1091-1/00','1610-2/01','1610-2/02','1822-9/00','2013-4/00','2539-0/00','3091-1/00','3250-7/08','3312-1/01','3511-5/00','4541-2/05','4713-0/01','4713-0/03','4721-1/01','4751-2/00','5239-7/00','5611-2/02','5822-1/00','6201-5/00','7410-2/01','8020-0/00','8630-5/05','9412-0/00','9609-2/01','9609-2/03'";

constexpr Atividade kNovas[] = {
    {"1091-1/01", 3, "Fabricação de produtos de panificação industrial"},
    {"1091-1/02", 3, "Fabricação de produtos de padaria e confeitaria com predominância de produção própria"},
    {"1099-6/07", 3, "Fabricação de alimentos dietéticos e complementos alimentares"},
    {"1122-4/04", 3, "Fabricação de bebidas isotônicas"},
    {"1610-2/03", 3, "Serrarias com desdobramento de madeira em bruto"},
    {"1610-2/04", 3, "Serrarias sem desdobramento de madeira em bruto - Resserragem"},
    {"1610-2/05", 3, "Serviço de tratamento de madeira realizado sob contrato"},
    {"1822-9/01", 2, "Serviços de encadernação e plastificação"},
    {"1822-9/99", 2, "Serviços de acabamentos gráficos, exceto encadernação e plastificação"},
    {"2013-4/01", 2, "Fabricação de adubos e fertilizantes organo-minerais"},
    {"2013-4/02", 2, "Fabricação de adubos e fertilizantes, exceto organo-minerais"},
    {"2399-1/02", 3, "Fabricação de abrasivos"},
    {"2539-0/01", 3, "Serviços de usinagem, tornearia e solda"},
    {"2539-0/02", 3, "Serviços de tratamento e revestimento em metais"},
    {"2599-3/02", 3, "Serviço de corte e dobra de metais"},
    {"3091-1/01", 3, "Fabricação de motocicletas"},
    {"3091-1/02", 3, "Fabricação de peças e acessórios para motocicletas"},
    {"3250-7/09", 3, "Serviço de laboratório óptico"},
    {"3299-0/06", 3, "Fabricação de velas, inclusive decorativas"},
    {"3511-5/01", 3, "Geração de energia elétrica"},
    {"3511-5/02", 3, "Atividades de coordenação e controle da operação da geração e transmissão de energia elétrica"},
    {"4520-0/08", 3, "Serviços de capotaria"},
    {"4541-2/06", 3, "Comércio a varejo de peças e acessórios novos para motocicletas e motonetas"},
    {"4541-2/07", 3, "Comércio a varejo de peças e acessórios usados para motocicletas e motonetas"},
    {"4713-0/04", 3, "Lojas de departamentos ou magazines, exceto lojas francas (Duty free)"},
    {"4713-0/05", 2, "Lojas francas (Duty Free) de aeroportos, portos e em fronteiras terrestres"},
    {"4729-6/02", 2, "Comércio varejista de mercadorias em lojas de conveniência"},
    {"4744-0/06", 3, "Comércio varejista de pedras para revestimento"},
    {"4751-2/01", 2, "Comércio varejista especializado de equipamentos e suprimentos de informática"},
    {"4751-2/02", 2, "Recarga de cartuchos para equipamentos de informática"},
    {"5030-1/03", 3, "Serviço de rebocadores e empurradores"},
    {"5231-1/03", 3, "Gestão de terminais aquaviários"},
    {"5239-7/01", 3, "Serviços de praticagem"},
    {"5239-7/99", 3, "Atividades auxiliares dos transportes aquaviários não especificadas anteriormente"},
    {"5611-2/04", 3, "Bares e outros estabelecimentos especializados em servir bebidas, sem entretenimento"},
    {"5611-2/05", 3, "Bares e outros estabelecimentos especializados em servir bebidas, com entretenimento"},
    {"5822-1/01", 2, "Edição integrada à impressão de jornais diários"},
    {"5822-1/02", 2, "Edição integrada à impressão de jornais não diários"},
    {"6201-5/01", 1, "Desenvolvimento de programas de computador sob encomenda"},
    {"6201-5/02", 1, "Web design"},
    {"6438-7/01", 1, "Bancos de câmbio"},
    {"6438-7/99", 1, "Outras instituições de intermediação não monetária não especificadas anteriormente"},
    {"6810-2/03", 3, "Loteamento de imóveis próprios"},
    {"7410-2/03", 3, "Design de produto"},
    {"7410-2/99", 3, "Atividades de design não especificadas anteriormente"},
    {"8020-0/01", 3, "Atividades de monitoramento de sistemas de segurança eletrônico"},
    {"8020-0/02", 3, "Outras atividades de serviços de segurança"},
    {"8690-9/03", 2, "Atividades de acupuntura"},
    {"8690-9/04", 2, "Atividades de podologia"},
    {"9412-0/01", 3, "Atividades de fiscalização profissional"},
    {"9412-0/99", 3, "Outras atividades associativas profissionais"},
    {"9609-2/05", 1, "Atividades de sauna e banhos"},
    {"9609-2/06", 2, "Serviços de tatuagem e colocação de piercing"},
    {"9609-2/07", 2, "Alojamento de animais domésticos"},
    {"9609-2/08", 2, "Higiene e embelezamento de animais domésticos"},
};

constexpr Atividade kAlteradas[] = {
    {"1099-6/05", 3, "Fabricação de produtos para infusão (exemplos: chá, mate etc.)"},
    {"1412-6/01", 3, "Confecção de peças de vestuário, exceto de roupas íntimas e roupas confeccionadas sobmedida"},
    {"1413-4/01", 2, "Confecção de roupas profissionais, exceto sob medida"},
    {"1414-2/00", 3, "Fabricação de acessórios do vestuário, exceto para segurança e proteção"},
    {"1741-9/02", 3,
     "Fabricação de produtos de papel, cartolina, papel cartão e papelão ondulado para usocomercial e de escritório"},
    {"2211-1/00", 3, "Fabricação de pneumáticos e de câmaras-de-ar"},
    {"2449-1/03", 3, "Fabricação de ânodos para galvanoplastia"},
    {"2829-1/01", 2,
     "Fabricação de máquinas de escrever, calcular e outros equipamentos não eletrônicos para escritório, peças e acessórios"},
    {"4329-1/03", 2, "Instalação, manutenção e reparação de elevadores, escadas e esteiras rolantes"},
    {"4681-8/01", 3,
     "Comércio atacadista de álcool carburante, biodiesel, gasolina e demais derivados de petróleo, exceto lubrificantes, não realizado por transportador retalhista (TRR)"},
    {"4681-8/02", 3, "Comércio atacadista de combustíveis realizado por transportador retalhista (TRR)"},
    {"4682-6/00", 3, "Comércio atacadista de gás liquefeito de petróleo (GLP)"},
    {"4784-9/00", 3, "Comércio varejista de gás liqüefeito de petróleo (GLP)"},
    {"5091-2/02", 3, "Transporte por navegação de travessia, intermunicipal, interestadual e internacional"},
    {"5231-1/02", 3, "Atividades do Operador Portuário"},
    {"5250-8/05", 3, "Operador de transporte multimodal - OTM"},
    {"5620-1/03", 3, "Cantinas - serviços de alimentação privativos"},
    {"5812-3/01", 2, "Edição de jornais diários"},
    {"6110-8/01", 2, "Serviços de telefonia fixa comutada - STFC"},
    {"6110-8/02", 2, "Serviços de redes de transporte de telecomunicações - SRTT"},
    {"6110-8/03", 2, "Serviços de comunicação multimídia - SCM"},
    {"6120-5/02", 3, "Serviço móvel especializado - SME"},
    {"6190-6/02", 2, "Provedores de voz sobre protocolo Internet - VOIP"},
    {"6410-7/00", 1, "Banco Central"},
    {"6423-9/00", 2, "Caixas econômicas"},
    {"6470-1/01", 1, "Fundos de investimento, exceto previdenciários e imobiliários"},
    {"6499-9/05", 1, "Concessão de crédito pelas OSCIP"},
    {"6511-1/01", 1, "Sociedade seguradora de seguros vida"},
    {"6512-0/00", 2, "Sociedade seguradora de seguros não vida"},
    {"6520-1/00", 1, "Sociedade seguradora de seguros-saúde"},
    {"7410-2/02", 3, "Design de interiores"},
    {"7740-3/00", 1, "Gestão de ativos intangíveis não financeiros"},
    {"7810-8/00", 3, "Seleção e agenciamento de mão de obra"},
    {"7820-5/00", 3, "Locação de mão de obra temporária"},
    {"8621-6/01", 2, "UTI móvel"},
    {"8630-5/04", 1, "Atividade odontológica"},
    {"8640-2/08", 3, "Serviços de diagnóstico por registro gráfico - ECG, EEG e outros exames análogos"},
    {"8640-2/09", 2, "Serviços de diagnóstico por métodos ópticos - endoscopia e outros exames análogos"},
    {"8711-5/04", 3, "Centros de apoio a pacientes com câncer e com síndrome da imunodeficiência adquirida ( aids )"},
    {"8711-5/05", 2, "Condomínios residenciais para idosos"},
    {"8720-4/99", 2,
     "Atividades de assistência psicossocial e à saúde a portadores de distúrbios psíquicos, deficiência mental e dependência química e grupos similares não especificadas anteriormente"},
    {"9491-0/00", 2, "Atividades de organizações religiosas ou filosóficas"},
    {"9602-5/01", 2, "Cabeleireiros, manicure e pedicure"},
    {"9602-5/02", 2, "Atividades de estética e outros serviços de cuidados com a beleza"},
};

void CriarVigencia(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Adicionando o campo DATAINICIAL na tabela ATIVFEDERAL...");
  conv.CriarCampo("ATIVFEDERAL", {"DATAINICIAL", ftDate}, Posicao{3});
  conv.MudarNotNullCampo("ATIVFEDERAL", "DATAINICIAL", NotNull, kDesdeSempre);
  conv.MudarPosicaoCampo("ATIVFEDERAL", "DATAINICIAL", Posicao{1});

  conv.Reconectar();
  conv.IncProgresso("Adicionando o campo DATAFINAL na tabela ATIVFEDERAL...");
  conv.CriarCampo("ATIVFEDERAL", {"DATAFINAL", ftDate}, Posicao{4});
}

void AmpliarDescricao(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Alterando o campo DESCRATIVFEDERAL na tabela ATIVFEDERAL...");
  conv.MudarTipoCampo("ATIVFEDERAL", "DESCRATIVFEDERAL", ftString, 180);
  conv.MudarPosicaoCampo("ATIVFEDERAL", "DESCRATIVFEDERAL", Posicao{2});
}

void DatarAtividades(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Alterando Datas Finais de Vigência...");
  EmTransacao(conv, [&] {
    // Only where it is missing: in a second run the new subclasses are there, with their own first day.
    conv.ExecutarSQL(SqlPreencher("ATIVFEDERAL", "DATAINICIAL", kDesdeSempre));
    conv.ExecutarSQL(Format(" UPDATE ATIVFEDERAL     SET DATAFINAL = %0:s   WHERE CODIGOATIVFEDERAL IN (%1:s) ",
                            ValorParaSQL(2020y / 6 / 30), kEncerradas));
  });
}

void InserirAtividades(TnDMConvBase& conv) {
  TConvBlockCommand bloco({neKeyViolation});
  for (const auto& [codigo, percentual, descricao] : kNovas) {
    bloco.AddCommandInsert(Sql(
        "insert into ATIVFEDERAL (CODIGOATIVFEDERAL, DESCRATIVFEDERAL, PERCPARTESAT, DATAINICIAL) values (%s, %s, %s, %s)",
        codigo, descricao, percentual, 2020y / 7 / 1));
  }
  conv.Reconectar();
  conv.IncProgresso("Inserindo dados na tabela ATIVFEDERAL...");
  EmTransacao(conv, [&] { bloco.ExecutarCommands(); });
}

void AtualizarAtividades(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Atualizando dados na tabela ATIVFEDERAL...");
  EmTransacao(conv, [&] {
    for (const auto& [codigo, percentual, descricao] : kAlteradas) {
      conv.ExecutarSQL(
          Sql("update ATIVFEDERAL set DESCRATIVFEDERAL = %s, PERCPARTESAT = %s where CODIGOATIVFEDERAL = %s ",
              descricao, percentual, codigo),
          {neKeyViolation});
    }
  });
}

}  // namespace

void ConverterAtividadesFederais(TnDMConvBase& conv) {
  CriarVigencia(conv);
  AmpliarDescricao(conv);
  DatarAtividades(conv);
  InserirAtividades(conv);
  AtualizarAtividades(conv);
}

}  // namespace hublo
