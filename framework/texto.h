#pragma once

#include <string>
#include <string_view>
#include <vector>

// Texts, lists and file names, as the administration plug-ins handle them.
namespace hublo::texto {

using TStrings = std::vector<std::string>;

/// In a list of name=value lines, the value of the first with that name in any case; empty when there is none.
std::string Values(const TStrings& linhas, std::string_view nome);

std::string_view Trim(std::string_view texto);
bool SameText(std::string_view a, std::string_view b);
/// Folds the accented letters of Portuguese too.
std::string UpperCase(std::string_view texto);
std::string StringReplace(std::string texto, std::string_view de, std::string_view para);
/// The text between two quotes, a quote inside it doubled.
std::string QuotedStr(std::string_view texto, char aspas = '\'');

// A path may be a server's, so these know the separators of both systems.
std::string ExtractFileName(std::string_view caminho);
/// Replaces the last extension only. `extensao` comes with its dot, or is empty.
std::string ChangeFileExt(std::string_view caminho, std::string_view extensao);

}  // namespace hublo::texto
