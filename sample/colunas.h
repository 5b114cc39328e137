#pragma once

#include <string_view>

#include "framework/conv_base.h"

// Columns that several subjects share. Firebird wants a foreign key's columns in the storage types of the parent key,
// so each key column is defined once.
namespace hublo::sample {

constexpr Campo Dinheiro(std::string_view nome) {
  return {nome, ftFMTBcd, 14, 2};
}
constexpr Campo Percentual(std::string_view nome) {
  return {nome, ftFMTBcd, 5, 2};
}
/// Holds '0' or '1'.
constexpr Campo SimNao(std::string_view nome) {
  return {nome, ftFixedChar, 1};
}
/// A state's abbreviation.
constexpr Campo Uf(std::string_view nome) {
  return {nome, ftFixedChar, 2};
}

inline constexpr Campo kSeq{"SEQ", ftSmallint};
inline constexpr Campo kDataInicial{"DATAINICIAL", ftDate};
inline constexpr Campo kDataFinal{"DATAFINAL", ftDate};
inline constexpr Campo kCompet{"COMPET", ftDate};
inline constexpr Campo kDescricao{"DESCRICAO", ftString, 100};
inline constexpr Campo kOrigemDado{"ORIGEMDADO", ftSmallint};
inline constexpr Campo kUsuario{"CODIGOUSUARIO", ftSmallint};
inline constexpr Campo kDataHoraLcto{"DATAHORALCTO", ftTimeStamp};

// Company

inline constexpr Campo kEmpresa{"CODIGOEMPRESA", ftSmallint};
inline constexpr Campo kEstab{"CODIGOESTAB", ftSmallint};
inline constexpr Campo kEstado = Uf("SIGLAESTADO");
inline constexpr Campo kMunicipio{"CODIGOMUNIC", ftSmallint};
inline constexpr Campo kTipoLogradouro{"CODIGOTIPOLOGRAD", ftSmallint};
inline constexpr Campo kAtividadeFederal{"CODIGOATIVFEDERAL", ftString, 9};
inline constexpr Campo kInscricaoFederal{"INSCRFEDERAL", ftString, 18};
inline constexpr Campo kPessoa{"CODIGOPESSOA", ftInteger};
inline constexpr Campo kOutraEmpresa{"CODIGOOUTEMP", ftSmallint};
inline constexpr Campo kProcesso{"CODIGOPROCESSOJUDADM", ftInteger};
inline constexpr Campo kBanco{"CODIGOBANCO", ftSmallint};
inline constexpr Campo kAgencia{"NUMEROAGENCIA", ftInteger};
inline constexpr Campo kNumeroConta{"NUMEROCONTA", ftFMTBcd, 15};

// Fiscal and accounting

inline constexpr Campo kOperacao{"CODIGOOPERACAOFIS", ftFMTBcd, 10};
inline constexpr Campo kImposto{"CODIGOIMPOSTO", ftInteger};
inline constexpr Campo kVariacaoImposto{"VARIACAOIMPOSTO", ftSmallint};
inline constexpr Campo kProduto{"CODIGOPRODUTO", ftFMTBcd, 15};
inline constexpr Campo kCfop{"CODIGOCFOP", ftInteger};
inline constexpr Campo kTabelaCtbFis{"CODIGOTABCTBFIS", ftSmallint};
inline constexpr Campo kDataLctoFis{"DATALCTOFIS", ftDate};
inline constexpr Campo kNumeroNf{"NUMERONF", ftInteger};
inline constexpr Campo kEspecieNf{"ESPECIENF", ftString, 5};
inline constexpr Campo kSerieNf{"SERIENF", ftString, 4};
inline constexpr Campo kSubserieNf{"SUBSERIENF", ftString, 3};
inline constexpr Campo kContaCtb{"CONTACTB", ftFMTBcd, 10};
inline constexpr Campo kCentroCusto{"CODIGOCENTROCUSTO", ftFMTBcd, 10};

// Payroll and eSocial

inline constexpr Campo kContrato{"CODIGOFUNCCONTR", ftInteger};
inline constexpr Campo kEvento{"CODIGOEVENTO", ftSmallint};
inline constexpr Campo kPeriodoCalculo{"CODIGOPERCALCULO", ftSmallint};
inline constexpr Campo kTipoCalculo{"CODIGOTIPOCALC", ftSmallint};
inline constexpr Campo kTipoAula{"CODIGOPROFTIPOAULA", ftSmallint};
inline constexpr Campo kSindicato{"CODIGOSIND", ftSmallint};
inline constexpr Campo kCargo{"CODIGOCARGO", ftInteger};
inline constexpr Campo kMotivo{"CODIGOMOTIVO", ftSmallint};
inline constexpr Campo kClassifOrgan{"CLASSIFORGAN", ftString, 20};
inline constexpr Campo kDependente{"CODIGODEPEND", ftInteger};
inline constexpr Campo kTransacao{"CODIGOESOCIALTRANSACAO", ftFMTBcd, 18};
inline constexpr Campo kEventoESocial{"EVENTO", ftString, 30};
inline constexpr Campo kNaturezaESocial{"CODIGOEVENTOESOCIAL", ftSmallint};
inline constexpr Campo kTipoAlteracaoESocial{"TIPOALTERACAOESOCIAL", ftSmallint};

}  // namespace hublo::sample
