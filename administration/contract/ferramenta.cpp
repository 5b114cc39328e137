#include "administration/contract/ferramenta.h"

#include "framework/util.h"

namespace hublo::admin {
namespace {

/// Keeps the frame in its waiting display.
class EmEspera {
 public:
  EmEspera(TnFraProgresso& progresso, Espera espera)
      : progresso_(progresso),
        ligar_(espera == Espera::Circular ? &TnFraProgresso::SetEhCircular : &TnFraProgresso::SetEhCircularParcial) {
    (progresso_.*ligar_)(true);
    progresso_.Capturar = true;
    progresso_.Circular = espera == Espera::Circular;
  }
  EmEspera(const EmEspera&) = delete;
  EmEspera& operator=(const EmEspera&) = delete;
  ~EmEspera() {
    progresso_.Saida.clear();
    (progresso_.*ligar_)(false);
  }

 private:
  TnFraProgresso& progresso_;
  void (TnFraProgresso::*ligar_)(bool);
};

}  // namespace

std::string Falha::Codigo() const {
  return Format("Error cod: %d", codigo);
}

std::string Falha::Motivo() const {
  return texto::Trim(saida).empty() ? Codigo() : saida;
}

std::optional<Falha> ExecutarFerramenta(const Execucao& execucao, TnFraProgresso* progresso, Espera espera) {
  const auto semSenha = [&](Texto texto) {
    std::string saida(texto);
    for (const std::string& segredo : execucao.segredos) {
      if (!segredo.empty()) saida = texto::StringReplace(saida, segredo, "***");
    }
    return saida;
  };
  int codigo = 0;
  std::string saida;
  if (progresso != nullptr) {
    const EmEspera emEspera(*progresso, espera);
    codigo = CaptureExecute(execucao.comando, execucao.ambiente,
                            [&](Texto linha) { progresso->DoCaptureLine(semSenha(linha)); });
    saida = progresso->Saida;
  } else {
    codigo = WinExec32AndRedirectOutput(execucao.comando, execucao.ambiente, saida);
    saida = semSenha(saida);
  }
  if (codigo == 0) return std::nullopt;
  return Falha{codigo, std::move(saida)};
}

void ExecutarRestore(const Execucao& execucao, TnFraProgresso* progresso, Espera espera) {
  if (const auto falha = ExecutarFerramenta(execucao, progresso, espera)) {
    throw Erro("Restore:\r\n" + falha->Motivo());
  }
}

}  // namespace hublo::admin
