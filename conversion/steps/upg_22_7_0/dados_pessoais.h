#pragma once

#include <string_view>
#include <vector>

// The catalogue of personal data: where it is stored, and how each field is anonymised.
namespace hublo::lgpd {

/// The application gives these two codes their meaning.
enum Tipo { Tipo0, Tipo1 };
enum Funcao { Funcao0, Funcao1, Funcao2, Funcao3 };

enum Anonimizacao { Nenhuma, PorExpressao, PorValorFixo };

struct CampoPessoal {
  std::string_view nome;
  Tipo tipo = Tipo1;
  Anonimizacao anonimizacao = Nenhuma;
  /// The expression or the fixed value.
  std::string_view opcao = {};
  Funcao funcao = Funcao0;
};

struct TabelaPessoal {
  std::string_view nome;
  /// Holds the person's CPF or CNPJ.
  std::string_view campoCpf;
  std::vector<CampoPessoal> campos;
};

std::vector<TabelaPessoal> Tabelas();

/// The document or the means of contact that a field is part of.
enum Contexto {
  CertidaoCivil = 1,
  Cnh,
  Passaporte,
  TituloEleitor,
  Ric,
  Rne,
  Reservista,
  ConselhoProfissional,
  Celular,
  Fone,
  Rg,
  Conta
};

struct NomeDeContexto {
  Contexto contexto;
  std::string_view descricao;
};

inline constexpr NomeDeContexto kContextos[] = {
    {CertidaoCivil, "Certidão Civil"},
    {Cnh, "CNH"},
    {Passaporte, "Passaporte"},
    {TituloEleitor, "Título Eleitor"},
    {Ric, "RIC"},
    {Rne, "RNE"},
    {Reservista, "Reservista"},
    {ConselhoProfissional, "Conselho Profissional"},
    {Celular, "Celular"},
    {Fone, "Fone"},
    {Rg, "RG"},
    {Conta, "Conta"},
};

struct CamposDoContexto {
  Contexto contexto;
  std::string_view tabela;
  std::vector<std::string_view> campos;
};

std::vector<CamposDoContexto> CamposComContexto();

}  // namespace hublo::lgpd
