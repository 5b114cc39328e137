#include "host/platform/system_files.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <link.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <regex>
#include <system_error>

#include "framework/plataforma.h"
#include "framework/tipos.h"
#include "framework/util.h"
#include "host/platform/environment.h"
#include "host/platform/library.h"
#include "host/platform/stop.h"
#include "host/values/text.h"

namespace hublo {
namespace {

namespace fs = std::filesystem;

std::optional<fs::path> FindProgram(const std::string& name) {
  for (const fs::path folder : host::Split(host::Setting("PATH").value_or("/usr/bin"), ':')) {
    if (!folder.empty() && access((folder / name).c_str(), X_OK) == 0) return folder / name;
  }
  return std::nullopt;
}

std::optional<fs::path> FindLibrary(const char* name) {
  const std::unique_ptr<void, int (*)(void*)> handle(dlopen(name, RTLD_LAZY), dlclose);
  const link_map* map = nullptr;
  if (!handle || dlinfo(handle.get(), RTLD_DI_LINKMAP, &map) != 0) return std::nullopt;
  return map->l_name;
}

}  // namespace

fs::path host::SystemFile(const fs::path& file) {
  if (file.is_absolute() && fs::exists(file)) return file;
  const std::string name = ToLower(file.filename().string());
  if (name == kFirebirdClient || name == "gds32.dll") return FindLibrary("libfbclient.so.2").value_or(file);
  if (name.ends_with(".exe")) return FindProgram(fs::path(name).stem()).value_or(file);
  return file;
}

fs::path host::ProgramFile(const fs::path& file) {
  fs::path found = SystemFile(file);
  if (access(found.c_str(), X_OK) == 0) return found;
  // A plug-in names the program as it would on Windows, and it is looked for on PATH.
  const std::string name = ToLower(file.filename().string());
  if (!name.ends_with(".exe")) throw Erro(Format("%s cannot be run", file.string()));
  throw Erro(Format("%s is not on PATH; install the server's tools, or add their folder to PATH",
                    fs::path(name).stem().string()));
}

bool host::IsReadOnlyFile(const fs::path& file) {
  constexpr auto kWritable = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
  if (!fs::is_regular_file(file)) return false;
  // The superuser passes every check of access(), but an engine also looks at the file's mode.
  return access(file.c_str(), W_OK) != 0 || (fs::status(file).permissions() & kWritable) == fs::perms::none;
}

namespace {

fs::path FolderOf(const fs::path& file) {
  return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

/// `target`, which must name a file: a folder, or a name that ends in a slash as a folder's does, has no file's name to
/// be written under.
const fs::path& NameOfAFile(const fs::path& target) {
  if (!target.has_filename() || fs::is_directory(target)) {
    throw Erro(Format("%s names a folder, where the name of a file is wanted", target.string()));
  }
  return target;
}

/// A folder in which another user could rename what this user made there, and why.
struct OpenFolder {
  fs::path folder;
  const char* why;
};

/// The first of `folder` (a path without links) and the folders that hold it in which another user could rename an
/// entry: one that is neither this user's nor the superuser's, or that others may write and that is not sticky (in a
/// sticky folder only an entry's owner and the folder's may rename the entry). Rights that an access list gives others
/// show in the group's bits, which are its mask.
std::optional<OpenFolder> OpenToOthers(const fs::path& folder) {
  for (fs::path each = folder;; each = each.parent_path()) {
    struct stat status {};
    if (lstat(each.c_str(), &status) != 0) {
      throw std::system_error(errno, std::generic_category(), "stat " + each.string());
    }
    if (status.st_uid != 0 && status.st_uid != geteuid()) return OpenFolder{each, "is another user's"};
    if ((status.st_mode & (S_IWGRP | S_IWOTH)) != 0 && (status.st_mode & S_ISVTX) == 0) {
      return OpenFolder{each, "may be written by other users and is not sticky"};
    }
    if (each == each.parent_path()) return std::nullopt;
  }
}

}  // namespace

host::PrivateFolder::PrivateFolder()
    : PrivateFolder(fs::temp_directory_path(), "hublo-", "the folder for temporary files",
                    "set TMPDIR to a folder of your own") {}

host::PrivateFolder::PrivateFolder(const fs::path& file)
    : PrivateFolder(FolderOf(file), "." + file.filename().string() + ".hublodb-",
                    Format("the folder of %s", file.string()), "give a name in a folder of your own") {}

host::PrivateFolder::PrivateFolder(const fs::path& parent, const std::string& prefix, const std::string& what,
                                   const std::string& instead) {
  std::error_code missing;
  // Every link followed once, so that none that another user could change is followed again.
  const fs::path folder = fs::canonical(parent, missing);
  if (missing) throw std::system_error(missing, parent.string());
  if (const auto open = OpenToOthers(folder)) {
    const std::string fault =
        open->folder == folder ? open->why : Format("is in %s, which %s", open->folder.string(), open->why);
    throw Erro(
        Format("%s, %s, %s, so another user could put a folder of their own in place of the one that the "
               "runner writes in; %s",
               what, parent.string(), fault, instead));
  }
  std::string name = (folder / (prefix + "XXXXXX")).string();
  // Made with the rights of its owner alone, so that nobody else can put a file of theirs in it.
  if (mkdtemp(name.data()) == nullptr) throw std::system_error(errno, std::generic_category(), "mkdtemp " + name);
  path_ = name;
  RemoveOnStop(path_);
}

host::PrivateFolder::~PrivateFolder() {
  std::error_code ignored;
  fs::remove_all(path_, ignored);
  ForgetOnStop(path_);
}

host::PrivateCopy::PrivateCopy(const fs::path& file) : path_(folder_.Path() / file.filename()) {
  fs::copy_file(file, path_);
  fs::permissions(path_, fs::perms::owner_read | fs::perms::owner_write);
}

host::FileBeside::FileBeside(const fs::path& target, Existing existing)
    : target_(NameOfAFile(target)), existing_(existing), folder_(target), path_(folder_.Path() / target.filename()) {
  if (fs::is_symlink(target)) {
    throw Erro(Format("%s is a symbolic link, and the file that it points to is not written over", target.string()));
  }
}

void host::FileBeside::Create() const {
  const int file = open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (file < 0) throw std::system_error(errno, std::generic_category(), "open " + path_.string());
  close(file);
}

void host::FileBeside::RestrictLike(const std::optional<fs::path>& model) const {
  constexpr mode_t kReadWrite = S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH;
  struct stat like {};
  mode_t mode = S_IRUSR | S_IWUSR;
  if (model && stat(model->c_str(), &like) == 0) {
    mode = like.st_mode & kReadWrite;
    struct stat own {};
    // The group's rights are for the model's group only; where the file cannot have that group, it has none.
    if (stat(path_.c_str(), &own) == 0 && own.st_gid != like.st_gid && chown(path_.c_str(), -1, like.st_gid) != 0) {
      mode &= ~(S_IRGRP | S_IWGRP);
    }
  }
  if (chmod(path_.c_str(), mode) != 0)
    throw std::system_error(errno, std::generic_category(), "chmod " + path_.string());
}

void host::FileBeside::Place() {
  const unsigned flags = existing_ == Existing::Refused ? RENAME_NOREPLACE : 0;
  if (renameat2(AT_FDCWD, path_.c_str(), AT_FDCWD, target_.c_str(), flags) != 0) {
    throw std::system_error(errno, std::generic_category(), "rename to " + target_.string());
  }
}

fs::path DiretorioDoPrograma() {
  return host::ProgramFolder();
}

bool FileExists(const fs::path& arquivo) {
  return fs::exists(host::SystemFile(arquivo));
}

void CopyFile(const fs::path& origem, const fs::path& destino) {
  const fs::path source = host::SystemFile(origem);
  if (source != host::SystemFile(destino)) fs::copy_file(source, destino, fs::copy_options::overwrite_existing);
}

TArquivoPrivado::TArquivoPrivado(std::string_view conteudo)
    : pasta_(std::make_shared<host::PrivateFolder>()), caminho_(pasta_->Path() / "arquivo") {
  std::ofstream file(caminho_, std::ios::binary);
  fs::permissions(caminho_, fs::perms::owner_read | fs::perms::owner_write);
  if (!file.write(conteudo.data(), static_cast<std::streamsize>(conteudo.size())) || !file.flush()) {
    throw std::system_error(errno, std::generic_category(), "write " + caminho_.string());
  }
}

TArquivoEmMemoria::TArquivoEmMemoria(std::string_view conteudo) : descritor_(memfd_create("hublo", 0)) {
  if (descritor_ < 0) throw std::system_error(errno, std::generic_category(), "memfd_create");
  caminho_ = "/dev/fd/" + std::to_string(descritor_);
  const bool written = fchmod(descritor_, S_IRUSR | S_IWUSR) == 0 &&
                       write(descritor_, conteudo.data(), conteudo.size()) == static_cast<ssize_t>(conteudo.size());
  if (!written) {
    const int error = errno;
    close(descritor_);
    throw std::system_error(error, std::generic_category(), "write " + caminho_.string());
  }
  host::HandToPrograms(descritor_);
}

TArquivoEmMemoria::~TArquivoEmMemoria() {
  host::TakeFromPrograms(descritor_);
  close(descritor_);
}

// Files have no version resource here, but Firebird's hold a banner such as "LI-V3.0.11.33637 Firebird 3.0". The
// client library has a second one for old programs, whose two numbers disagree.
std::string GetVersao(const fs::path& arquivo) {
  static const std::regex kBanner(R"(-[VT]((\d+\.\d+)\.\d+\.\d+) Firebird \2)");
  // Without the program, every check of its version would fail in turn and say less than this.
  const bool program = host::ToLower(arquivo.extension().string()) == ".exe";
  std::ifstream file(program ? host::ProgramFile(arquivo) : host::SystemFile(arquivo), std::ios::binary);
  std::smatch match;
  for (std::string text; std::getline(file, text, '\0');) {
    if (text.find(" Firebird ") != std::string::npos && std::regex_search(text, match, kBanner)) return match[1];
  }
  return {};
}

std::string GetVersaoFirebirdmsg(const fs::path& arquivo) {
  const std::string version = GetVersao(arquivo);
  return version.substr(0, version.find('.', version.find('.') + 1));
}

fs::path PegarArqVerAproximada(std::string_view versao, const fs::path& arquivo) {
  if (versao.empty()) return {};
  for (const fs::path& file : host::FilesIn(arquivo.parent_path())) {
    if (file.filename().string().starts_with(arquivo.stem().string()) && GetVersao(file) == versao) return file;
  }
  return {};
}

void RenomearArqVerAproximada(const fs::path& arquivo, const fs::path& encontrado) {
  if (fs::exists(arquivo)) fs::rename(arquivo, arquivo.string() + "." + GetVersao(arquivo));
  fs::rename(encontrado, arquivo);
}

std::string RegReadString(std::string_view /*chave*/, std::string_view /*valor*/) {
  return {};
}

TBiblioteca::TBiblioteca(std::string_view nome) {
  if (FileExists(nome)) biblioteca_ = std::make_shared<host::Library>(host::SystemFile(nome));
}

void* TBiblioteca::Endereco(const char* nome) const {
  return biblioteca_ ? biblioteca_->Find<void>(nome) : nullptr;
}

}  // namespace hublo
