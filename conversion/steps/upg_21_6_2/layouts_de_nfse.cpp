// Each municipality has its own file format for service invoices (NFS-e). A layout maps one to our tags.

#include "conversion/shared/chaves_estrangeiras.h"
#include "grupos.h"

namespace hublo {
namespace {

enum TipoDeDado { Texto = 0, Inteiro = 1, Valor = 2, Percentual = 3, Dia = 4, SimOuNao = 5, Localizacao = 99 };
enum Exigencia { Opcional, Obrigatoria };

struct Tag {
  int codigo;
  std::string_view descricao;
  TipoDeDado tipo;
  Exigencia exigencia = Opcional;
};

constexpr Tag kTags[] = {
    {1, "Valor Temporário", Valor},
    {5, "Localização da Nota Fiscal no arquivo", Localizacao, Obrigatoria},
    {10, "Número da NFS-e", Inteiro, Obrigatoria},
    {15, "Data Emissão", Dia, Obrigatoria},
    {16, "Data Competência", Dia, Obrigatoria},
    {20, "Discriminação dos Serviços", Texto},
    {25, "Código Serviço Municipal (Lei 116)", Texto},
    {30, "Cancelada", SimOuNao},
    {35, "Prestador - CPF", Texto, Obrigatoria},
    {36, "Prestador - CNPJ", Texto, Obrigatoria},
    {40, "Prestador - Endereço - CEP", Texto},
    {45, "Prestador - Razão Social", Texto},
    {50, "Prestador - Endereço - Logradouro", Texto},
    {55, "Prestador - Endereço - Número", Texto},
    {60, "Prestador - Endereço - Bairro", Texto},
    {65, "Prestador - Endereço - UF", Texto},
    {70, "Prestador - Endereço - Código Município IBGE", Inteiro},
    {71, "Prestador - Endereço - Código Município (Federal)", Inteiro},
    {73, "Prestador - Endereço - Nome Município", Texto},
    {75, "Tomador - CPF", Texto, Obrigatoria},
    {76, "Tomador - CNPJ", Texto, Obrigatoria},
    {80, "Tomador - Razão Social", Texto},
    {85, "Tomador - Endereço - Logradouro", Texto},
    {90, "Tomador - Endereço - Bairro", Texto},
    {95, "Tomador - Endereço - Complemento", Texto},
    {100, "Tomador - Endereço - Número", Texto},
    {105, "Tomador - Endereço - Código Município IBGE", Inteiro},
    {106, "Tomador - Endereço - Código Município (Federal)", Inteiro},
    {107, "Tomador - Endereço - Nome Município", Texto},
    {110, "Tomador - Endereço - UF", Texto},
    {115, "Tomador - Endereço - CEP", Texto},
    {130, "Valor Serviços", Valor, Obrigatoria},
    {140, "Alíquota ISS", Percentual},
    {141, "Alíquota INSS", Percentual},
    {145, "Valor PIS", Valor},
    {150, "Valor COFINS", Valor},
    {155, "Valor CSLL", Valor},
    {160, "Valor IRRF", Valor},
    {165, "Valor INSS", Valor},
    {170, "Valor ISS", Valor},
    {175, "Valor ISS Retido", Valor},
    {180, "Tem ISS Retido", SimOuNao},
    {185, "Desconto Incondicionado", Valor},
    {190, "Desconto Condicionado", Valor},
    {195, "Valor Dedução", Valor},
    {200, "(Serviços Múltiplos) Localização do Serviço no arquivo", Localizacao, Obrigatoria},
    {210, "(Serviços Múltiplos) Código Serviço Municipal (Lei 116)", Texto},
    {220, "(Serviços Múltiplos) Discriminação do Serviço", Texto},
    {230, "(Serviços Múltiplos) Alíquota ISS", Percentual},
    {235, "(Serviços Múltiplos) Alíquota INSS", Percentual},
    {240, "(Serviços Múltiplos) Valor do Serviço", Valor},
    {250, "(Serviços Múltiplos) Valor PIS", Valor},
    {260, "(Serviços Múltiplos) Valor COFINS", Valor},
    {270, "(Serviços Múltiplos) Valor CSLL", Valor},
    {280, "(Serviços Múltiplos) Valor INSS", Valor},
    {290, "(Serviços Múltiplos) Valor IR", Valor},
    {300, "(Serviços Múltiplos) Valor ISS", Valor},
    {310, "(Serviços Múltiplos) Valor ISS Retido", Valor},
    {320, "(Serviços Múltiplos) Tem ISS Retido", SimOuNao},
    {325, "(Serviços Múltiplos) Desconto Condicionado", Valor},
    {330, "(Serviços Múltiplos) Desconto Incondicionado", Valor},
    {335, "(Serviços Múltiplos) Valor Deduções", Valor},
};

void CriarLayoutsEMapas(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando tabela NFSELAYOUT");
  CriarTabela(conv, "NFSELAYOUT",
              {{"CODIGONFSELAYOUT", ftInteger, NotNull},
               {"DESCRNFSELAYOUT", ftString, 200, NotNull},
               {"TIPOARQUIVO", ftSmallint, NotNull},
               {"EHVISTREL", ftFixedChar, 1, NotNull},
               {"ATIVO", ftFixedChar, 1, NotNull},
               {"CONVERSAO", ftSmallint, NotNull},
               {"IDENTTERMO", ftString, 500},
               {"FORMATODATA", ftString, 20, NotNull},
               {"SEPARADORCASASDEC", ftString, 3, NotNull},
               {"FORMATOPERCENTUAL", ftSmallint, NotNull},
               {"SEPARADORCSV", ftString, 3},
               {"ARQUIVOEXEMPLO", ftString, 200},
               {"FOTOGRANDE", ftBlob},
               {"GUID", ftString, 50},
               {"SINCDATA", ftTimeStamp},
               {"SINCDATAHOMOLOG", ftTimeStamp},
               {"GUIDREQ", ftString, 50},
               {"GUIDREQAPLICADO", ftString, 50},
               {"EDITADO", ftFixedChar, 1},
               {"OBS", ftString, 2000}},
              "CODIGONFSELAYOUT");

  conv.IncProgresso("Criando tabela NFSELAYOUTTAG");
  CriarTabela(conv, "NFSELAYOUTTAG",
              {{"CODIGONFSELAYOUTTAG", ftInteger, NotNull},
               {"DESCRNFSELAYOUTTAG", ftString, 200, NotNull},
               {"OBRIGATORIO", ftFixedChar, 1, NotNull},
               {"TIPODADO", ftSmallint, NotNull}},
              "CODIGONFSELAYOUTTAG");

  conv.IncProgresso("Criando tabela NFSELAYOUTMAP");
  CriarTabela(conv, "NFSELAYOUTMAP",
              {{"CODIGONFSELAYOUT", ftInteger, NotNull},
               {"SEQ", ftInteger, NotNull},
               {"CODIGONFSELAYOUTTAG", ftInteger, NotNull},
               {"TIPOMAP", ftSmallint},
               {"MAP", ftString, 150},
               {"OPCOES", ftString, 4000},
               {"NOMETAGTEMP", ftString, 30}},
              "CODIGONFSELAYOUT, SEQ");
  CriarChavesEstrangeiras(conv, "NFSELAYOUTMAP", "Criando constraint %s",
                          {{"FKNFSELAYOUTMAPLAY", "CODIGONFSELAYOUT", "NFSELAYOUT", MesmosCampos, Cascade},
                           {"FKNFSELAYOUTMAPTAG", "CODIGONFSELAYOUTTAG", "NFSELAYOUTTAG"}});
}

void InserirTags(TnDMConvBase& conv) {
  conv.IncProgresso("Inserindo valores em NFSELAYOUTTAG");
  EmTransacao(conv, [&] {
    for (const Tag& tag : kTags) {
      Inserir(conv, "NFSELAYOUTTAG",
              {{"CODIGONFSELAYOUTTAG", tag.codigo},
               {"DESCRNFSELAYOUTTAG", tag.descricao},
               {"OBRIGATORIO", tag.exigencia == Obrigatoria ? "1" : "0"},
               {"TIPODADO", tag.tipo}});
    }
  });
}

void CriarMunicipiosDosLayouts(TnDMConvBase& conv) {
  conv.IncProgresso("Criando tabela NFSELAYOUTMUNIC");
  CriarTabela(conv, "NFSELAYOUTMUNIC",
              {{"CODIGONFSELAYOUT", ftInteger, NotNull},
               {"SIGLAESTADO", ftFixedChar, 2, NotNull},
               {"CODIGOMUNIC", ftSmallint, NotNull}},
              "CODIGONFSELAYOUT, SIGLAESTADO, CODIGOMUNIC");
  CriarChavesEstrangeiras(conv, "NFSELAYOUTMUNIC", "Inserindo valores em %s",
                          {{"FKNFSELAYOUTMUNICMUN", "SIGLAESTADO, CODIGOMUNIC", "MUNICIPIO", MesmosCampos, Cascade},
                           {"FKNFSELAYOUTMUNICLAY", "CODIGONFSELAYOUT", "NFSELAYOUT", MesmosCampos, Cascade}});
}

// Only where the job that imports documents is registered.
void RegistrarImportacaoNoJob(TnDMConvBase& conv) {
  constexpr int kJob = 3;
  constexpr int kObjeto = 3;

  conv.Reconectar();
  conv.IncProgresso("Verificando dados da tabela JOBCADASTRO...");
  if (ExecutarSQL(Sql("SELECT CODIGOJOB from JOBCADASTRO where CODIGOJOB = %s", kJob)).IsEmpty()) return;
  conv.IncProgresso("Inserindo registros Jobs Tabela JOBOBJETO...");
  ExecutarEmTransacao(
      conv,
      Sql("insert into JOBOBJETO (CODIGOJOB, CODIGOJOBOBJETO, NOMECLASSE, DESCRICAOOBJETO, ORDEMEXECUCAO)"
          " values (%s, %s, %s, %s, %s)",
          kJob, kObjeto, "TnCtbDPWizardImportarArqNFEMunicLayout", "Importação NFS-e (utilizando Layout)", kObjeto),
      {neKeyViolation});
}

void CriarTokens(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando tabela NFSELAYOUTTOKEN");
  CriarTabela(
      conv, "NFSELAYOUTTOKEN",
      {{"CODIGONFSELAYOUTTOKEN", ftInteger, NotNull}, {"TOKENGERAL", ftString, 1000}, {"TOKENADMIN", ftString, 1000}},
      "CODIGONFSELAYOUTTOKEN");
}

}  // namespace

void CriarLayoutsDeNfse(TnDMConvBase& conv) {
  CriarLayoutsEMapas(conv);
  InserirTags(conv);
  CriarMunicipiosDosLayouts(conv);
  RegistrarImportacaoNoJob(conv);
  CriarTokens(conv);
}

}  // namespace hublo
