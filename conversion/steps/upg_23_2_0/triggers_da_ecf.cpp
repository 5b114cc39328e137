// ECFMOVCONTAPARTEB holds the totals of each account of the ECF's part B for each day. Four triggers carry the entries
// of ECFLCTOPARTEBSEMREFLEXO into it. An update is the old entry taken out and the new one put in, each under its own
// keys, since it may move the entry to another account or day.

#include "grupos.h"

namespace hublo {
namespace {

// In these pieces %0:s is OLD or NEW.

constexpr std::string_view kSepararValor = R"(/*Credito=CR
  Debito=DB
  Prejuizo do exercicio=PF
  Base de calculo negativa da CSLL=BC*/
  IF (%0:s.INDVALORLCTO = 'CR'/*Credito*/) THEN
    VARVALORCRED = %0:s.VALORLCTO;
    VARVALORDEB = 0;
  ELSE
    VARVALORCRED = 0;
    VARVALORDEB = %0:s.VALORLCTO;
  END IF;
)";

constexpr std::string_view kOndeSaldo = R"(WHERE CODIGOEMPRESA = %0:s.CODIGOEMPRESA
     AND TIPOIMPOSTO   = %0:s.TIPOIMPOSTO
     AND CODIGOCONTAB  = %0:s.CODIGOCONTAB
     AND DATASALDO     = %0:s.DATALCTOFIS)";

// %1:s is + or -, and %2:s the WHERE above.
constexpr std::string_view kAtualizarSaldo = R"(  UPDATE ECFMOVCONTAPARTEB
     SET VLRCREDPARTEB = VLRCREDPARTEB %1:s VARVALORCRED,
         VLRDEBPARTEB  = VLRDEBPARTEB  %1:s VARVALORDEB
   %2:s;
)";

constexpr std::string_view kInserirSaldoQueFalta = R"(  IF /*(ROW_COUNT = 0)*/NOT FOUND THEN
    INSERT INTO ECFMOVCONTAPARTEB (CODIGOEMPRESA, TIPOIMPOSTO, CODIGOCONTAB, DATASALDO,
                                   VLRCREDPARTEA, VLRDEBPARTEA, VLRCREDPARTEB, VLRDEBPARTEB)
    VALUES (NEW.CODIGOEMPRESA, NEW.TIPOIMPOSTO, NEW.CODIGOCONTAB, NEW.DATALCTOFIS, 0, 0, VARVALORCRED, VARVALORDEB);
  END IF;
)";

// %0:s is the WHERE.
constexpr std::string_view kExcluirSaldoZerado = R"(  SELECT M.VLRCREDPARTEA +
         M.VLRDEBPARTEA  +
         M.VLRCREDPARTEB +
         M.VLRDEBPARTEB
    FROM ECFMOVCONTAPARTEB M
   %0:s
    INTO VARVALORMOVIMENTO;
  IF (VARVALORMOVIMENTO = 0) THEN
    DELETE FROM ECFMOVCONTAPARTEB D
     %0:s;
  END IF;
)";

constexpr std::string_view kValores = "  VARVALORDEB NUMERIC(14,2);\n  VARVALORCRED NUMERIC(14,2);\n";

std::string Lancar(std::string_view linha, std::string_view sinal) {
  return Format(kSepararValor, linha) + Format(kAtualizarSaldo, linha, sinal, Format(kOndeSaldo, linha));
}

/// A whole block, with the line ends of the application's other triggers.
std::string Corpo(std::string_view variaveis, std::string_view comandos, std::string_view retorno) {
  std::string corpo;
  for (const char letra : Format("DECLARE\n%sBEGIN\n%s  RETURN %s;\nEND;", variaveis, comandos, retorno)) {
    if (letra == '\n') corpo += '\r';
    corpo += letra;
  }
  return corpo;
}

}  // namespace

void RecriarTriggersDaEcf(TnDMConvBase& conv) {
  if (PegarTipoCon() != TTipoCon::PostgreSQL) return;

  const auto recriar = [&](std::string_view nome, TTipoEventoTrigger momento, TVincularComando comando,
                           std::string_view corpo, std::initializer_list<std::string_view> remocoes) {
    conv.IncProgresso(Format("Recriando trigger %s...", nome));
    for (const std::string_view remocao : remocoes) conv.ExecutarSQL(remocao, {neObjectNotFound});
    conv.CriarTRIGGER(nome, "ECFLCTOPARTEBSEMREFLEXO", momento, {comando}, corpo);
  };
  const std::string retirar = Lancar("OLD", "-");
  const std::string aoExcluir = Corpo(Format("%s  VARVALORMOVIMENTO NUMERIC(14,2);\n", kValores),
                                      retirar + Format(kExcluirSaldoZerado, Format(kOndeSaldo, "OLD")), "OLD");
  const std::string aoGravar = Corpo(kValores, Lancar("NEW", "+").append(kInserirSaldoQueFalta), "NEW");

  conv.Reconectar();
  recriar("ECFLCTOPARTEBSEMREFLEXOBD", Before, OnDelete, aoExcluir,
          {"DROP TRIGGER ecflctopartebsemreflexobd ON public.ecflctopartebsemreflexo;"});
  recriar("ECFLCTOPARTEBSEMREFLEXOAI", After, OnInsert, aoGravar,
          {"DROP TRIGGER ecflctopartebsemreflexoai ON public.ecflctopartebsemreflexo;",
           "DROP FUNCTION public.ecflctopartebsemreflexof();"});
  recriar("ECFLCTOPARTEBSEMREFLEXOAU", After, OnUpdate, aoGravar,
          {"DROP TRIGGER ecflctopartebsemreflexoau ON public.ecflctopartebsemreflexo;"});
  recriar("ECFLCTOPARTEBSEMREFLEXOBU", Before, OnUpdate, Corpo(kValores, retirar, "NEW"),
          {"DROP TRIGGER ecflctopartebsemreflexobu ON public.ecflctopartebsemreflexo;"});
}

}  // namespace hublo
