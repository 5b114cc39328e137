// TnDMConvBase: progress, statements, views, generators and triggers.

#include "framework/conv_base.h"

#include "framework/util.h"
#include "host/conversion/catalogue.h"
#include "host/dialect/escapes.h"

namespace hublo {

using host::ObjectKind;
using host::Statements;

void TnDMConvBase::IncProgresso(std::string_view mensagem) {
  // The callback is optional; without one the message is dropped.
  if (session_.onProgress) session_.onProgress(mensagem);
}

void TnDMConvBase::Reconectar(unsigned tentativas) {
  session_.Reconnect(tentativas);
}

void TnDMConvBase::StartTransaction() {
  session_.Begin();
}

void TnDMConvBase::Commit() {
  session_.Commit();
}

void TnDMConvBase::RollBack() {
  session_.Rollback();
}

void TnDMConvBase::ExecutarSQL(std::string_view sql, TnDBErros tolerados) {
  session_.Execute(sql, tolerados);
}

void TnDMConvBase::CriarVisao(std::string_view nome, std::string_view select) {
  Statements statements;
  // The view counts as present when the catalogue lists a column under its name. Its drop goes in
  // the same batch as the creation, ahead of it.
  if (TabelaCampoExiste(nome)) statements.push_back(session_.dialect.DropView(nome));
  statements.push_back(session_.dialect.CreateView(nome, RewriteEscapes(select, session_.dialect)));
  session_.ChangeSchema(statements);
}

void TnDMConvBase::DeletarVisao(std::string_view nome) {
  if (TabelaCampoExiste(nome)) session_.ChangeSchema({session_.dialect.DropView(nome)});
}

void TnDMConvBase::CriarGENERATOR(std::string_view nome, std::int64_t inicio) {
  // An existing generator is left alone and inicio is ignored, so a repeated step does not set it
  // back.
  if (ObjectExists(session_, ObjectKind::Generator, nome)) return;
  session_.ChangeSchema(session_.dialect.CreateGenerator(nome, inicio));
}

void TnDMConvBase::CriarTRIGGER(std::string_view nome, std::string_view tabela, TTipoEventoTrigger momento,
                                const std::vector<TVincularComando>& comandos, std::string_view corpo) {
  // Nothing is looked up first, unlike in the overload below; the dialect alone decides which
  // statements the trigger takes.
  session_.ChangeSchema(
      session_.dialect.CreateTrigger({std::string(nome), std::string(tabela), momento, comandos, std::string(corpo)}));
}

// Here comando is the complete CREATE statement and goes out as written, so tipo is not needed.
// The name is sought across the whole database, and a trigger found under it is dropped first.
void TnDMConvBase::CriarTRIGGER(std::string_view nome, std::string_view tabela, TnTipoTRIGGER /*tipo*/,
                                std::string_view comando) {
  Statements statements;
  if (ObjectExists(session_, ObjectKind::Trigger, nome)) statements = session_.dialect.DropTrigger(nome, tabela);
  statements.emplace_back(std::string(comando));
  session_.ChangeSchema(statements);
}

void TnDMConvBase::DeletarTRIGGER(std::string_view nome, std::string_view tabela) {
  // The lookup takes the table into account where the dialect can list its triggers. An absent
  // trigger is no error, so the step can be repeated.
  if (!TriggerExists(session_, tabela, nome)) return;
  session_.ChangeSchema(session_.dialect.DropTrigger(nome, tabela));
}

}  // namespace hublo
