#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <set>

#include "framework/firebird.h"
#include "host/connection/connection.h"
#include "host/connection/firebird_api.h"
#include "host/platform/lines.h"

namespace hublo {
namespace {

using host::firebird::Status;

constexpr unsigned short kAnswerSize = 32000;

constexpr std::pair<char, std::string UsuarioDoServidor::*> kFields[] = {
    {isc_spb_sec_username, &UsuarioDoServidor::UserName},   {isc_spb_sec_password, &UsuarioDoServidor::Password},
    {isc_spb_sec_firstname, &UsuarioDoServidor::FirstName}, {isc_spb_sec_middlename, &UsuarioDoServidor::MiddleName},
    {isc_spb_sec_lastname, &UsuarioDoServidor::LastName},
};

std::string_view ReadText(RespostaDeServico& answer) {
  return answer.Ler(static_cast<std::uint16_t>(isc_vax_integer(answer.Ler(2).data(), 2)));
}

// Firebird 3's longest, in bytes.
constexpr std::size_t kLongestUserName = 31;

bool Plain(char c) {
  return c > ' ' && c < 0x7F && c != '"';
}
bool Digit(char c) {
  return c >= '0' && c <= '9';
}
bool SmallLetter(char c) {
  return c >= 'a' && c <= 'z';
}
bool OfAnIdentifier(char c) {
  return Digit(c) || SmallLetter(c) || (c >= 'A' && c <= 'Z') || c == '_' || c == '$';
}

// The server hands the request on as a command line, where a blank ends the name and a double quote is taken away, so
// that such a name acts on another account. It stores the name with its ASCII letters in capitals, but at login puts
// in capitals only a name that is an identifier (letters, digits, "_" and "$", not starting with a digit) and takes
// any other as typed: so another name with a small letter cannot log in as given, nor can one with a letter beyond
// ASCII, which it puts in capitals wrongly.
void CheckUserName(const std::string& name) {
  const bool identifier = !name.empty() && !Digit(name.front()) && std::ranges::all_of(name, OfAnIdentifier);
  const bool logsInAsGiven = identifier || std::ranges::none_of(name, SmallLetter);
  if (!name.empty() && name.size() <= kLongestUserName && std::ranges::all_of(name, Plain) && logsInAsGiven) return;
  throw Erro(
      fmt::format("Firebird keeps no user named \"{}\" that can log in as given: a user name is 1 to {} ASCII letters, "
                  "digits or signs other than the double quote, without blanks, and one with a sign other than "
                  "\"_\" and \"$\", or that starts with a digit, is written in capitals",
                  name, kLongestUserName));
}

enum class Names : bool { SentIfGiven, AlwaysSent };

std::string Request(char action, const UsuarioDoServidor& user, Names names = Names::SentIfGiven) {
  CheckUserName(user.UserName);
  std::string request(1, action);
  for (const auto& [tag, field] : kFields) {
    const std::string& value = user.*field;
    const bool isName = tag != isc_spb_sec_username && tag != isc_spb_sec_password;
    if (value.empty() && !(isName && names == Names::AlwaysSent)) continue;
    if (!std::in_range<std::uint8_t>(value.size())) throw Erro("a user's name or password is over 255 bytes long");
    // The server turns the request into a command line, where such a value would be a switch.
    if (value.starts_with('-') || value.starts_with('?')) {
      throw Erro("Firebird's security service takes no name or password that begins with \"-\" or \"?\"");
    }
    request += {tag, static_cast<char>(value.size()), '\0'};
    request += value;
  }
  return request;
}

/// A service manager, which the client library waits for without a bound: its line is cut, as for every connection,
/// where it does not answer the connection or a request in time.
class Service {
 public:
  Service(const std::string& server, const Login& login) : server_(server) {
    host::firebird::Parameters parameters({isc_spb_version, isc_spb_current_version});
    parameters.Add(isc_spb_utf8_filename, "");
    parameters.Add(isc_spb_user_name, login.usuario);
    parameters.Add(isc_spb_password, login.senha);
    Status status;
    const std::set<ino_t> before = host::OpenLines();
    Answered(host::Waits::Kind::Connect, [&] {
      isc_service_attach(status, 0, NomeDoServico(server).c_str(), &handle_, parameters.Size(), parameters.Bytes());
    });
    // The requests go on the lines that the attach opened, which a bound made later would not count as its own.
    std::ranges::set_difference(host::OpenLines(), before, std::inserter(lines_, lines_.end()));
    status.Check();
  }
  Service(const Service&) = delete;
  Service& operator=(const Service&) = delete;
  /// Where `Detach` was not reached, as on a failure, whose message is already on its way.
  ~Service() {
    if (handle_ == 0) return;
    const host::CutLinesAfter bound(waits_.reply, Awaited(), lines_);
    isc_service_detach(Status(), &handle_);
  }

  /// The server answers a detach as well, and may not.
  void Detach() {
    Status status;
    Answered(host::Waits::Kind::Reply, [&] { isc_service_detach(status, &handle_); });
    handle_ = 0;
    status.Check();
  }

  /// Gives the action's output. The action runs on its own, so only reading that to the end tells how it went.
  std::string Run(const std::string& request) {
    Status status;
    Answered(host::Waits::Kind::Reply, [&] {
      isc_service_start(status, &handle_, nullptr, static_cast<unsigned short>(request.size()), request.data());
    });
    status.Check();
    const char item = isc_info_svc_get_users;
    std::string output;
    for (std::string bytes(kAnswerSize, '\0');;) {
      Answered(host::Waits::Kind::Reply,
               [&] { isc_service_query(status, &handle_, nullptr, 0, nullptr, 1, &item, kAnswerSize, bytes.data()); });
      status.Check();
      RespostaDeServico answer(bytes);
      answer.Exigir(item);
      const std::string_view piece = ReadText(answer);
      if (piece.empty()) return output;
      output += piece;
    }
  }

 private:
  template <class Call>
  void Answered(host::Waits::Kind kind, Call call) {
    const host::CutLinesAfter bound(waits_.Of(kind), Awaited(), lines_);
    call();
    if (bound.Expired()) throw waits_.NoAnswer(server_, kind);
  }

  std::string Awaited() const { return fmt::format("the service manager at {} to answer", server_); }

  std::string server_;
  const host::Waits waits_ = host::Waits::FromSettings();
  isc_svc_handle handle_ = 0;
  std::set<ino_t> lines_;
};

/// The request is built, and so checked, before the service is attached: one that is refused sends nothing.
std::string Ask(const std::string& server, const Login& login, const std::string& request) {
  Service service(server, login);
  std::string output = service.Run(request);
  service.Detach();
  return output;
}

std::vector<UsuarioDoServidor> Users(const std::string& output) {
  std::vector<UsuarioDoServidor> users;
  for (RespostaDeServico answer(output); !answer.Acabou();) {
    const char tag = answer.Ler(1).front();
    if (tag == isc_spb_sec_userid || tag == isc_spb_sec_groupid) {
      answer.Ler(sizeof(std::int32_t));
      continue;
    }
    if (tag == isc_spb_sec_username) users.emplace_back();
    const auto* field = std::ranges::find(kFields, tag, [](const auto& entry) { return entry.first; });
    if (field == std::end(kFields) || users.empty()) RespostaDeServico::Recusar();
    users.back().*field->second = ReadText(answer);
  }
  return users;
}

}  // namespace

void host::ReachServiceManager(const std::string& server, const Login& login) {
  Service(server, login).Detach();
}

void TIBSecurityService::AddUser(const UsuarioDoServidor& usuario) const {
  Ask(servidor_, login_, Request(isc_action_svc_add_user, usuario));
}

void TIBSecurityService::ModifyUser(const UsuarioDoServidor& usuario) const {
  Ask(servidor_, login_, Request(isc_action_svc_modify_user, usuario, Names::AlwaysSent));
}

void TIBSecurityService::DeleteUser(const std::string& nome) const {
  Ask(servidor_, login_, Request(isc_action_svc_delete_user, {nome}));
}

std::vector<UsuarioDoServidor> TIBSecurityService::DisplayUsers() const {
  return Users(Ask(servidor_, login_, {isc_action_svc_display_user}));
}

std::optional<UsuarioDoServidor> TIBSecurityService::DisplayUser(const std::string& nome) const {
  // The server puts the name in capitals, as it stores it.
  const auto users = Users(Ask(servidor_, login_, Request(isc_action_svc_display_user, {nome})));
  if (users.empty()) return std::nullopt;
  return users.front();
}

}  // namespace hublo
