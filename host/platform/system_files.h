#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace hublo::host {

inline constexpr const char* kFirebirdClient = "fbclient.dll";

/// This system's file for one that a plug-in calls by its Windows name. Any other name, and a full path that exists,
/// stay as they are.
std::filesystem::path SystemFile(const std::filesystem::path& file);
/// The same for a program that is to run, which raises, naming it, where it is not there.
std::filesystem::path ProgramFile(const std::filesystem::path& file);

/// The programs started while a descriptor is handed to them have it open under the same number; no other descriptor
/// of this process reaches them.
void HandToPrograms(int descriptor);
void TakeFromPrograms(int descriptor);

/// Whether this is a file that this process may not write, which a database engine that opens its files for writing
/// refuses. Not for a name that is no file, such as an alias.
bool IsReadOnlyFile(const std::filesystem::path& file);

/// A new folder that only this user may enter, under a name that nobody had. It is removed with all it holds with this
/// object, and by a stop that ends the process at once. Its mode keeps others out of it, but not from renaming it and
/// putting a folder of theirs under its name: so it is refused, before anything is made, where another user could
/// rename in its parent or in a folder that holds that.
class PrivateFolder {
 public:
  /// In the folder for temporary files.
  PrivateFolder();
  /// Beside `file`, to write it in first.
  explicit PrivateFolder(const std::filesystem::path& file);
  PrivateFolder(const PrivateFolder&) = delete;
  PrivateFolder& operator=(const PrivateFolder&) = delete;
  ~PrivateFolder();

  const std::filesystem::path& Path() const { return path_; }

 private:
  /// `what` names `parent` in a refusal, and `instead` says what to do.
  PrivateFolder(const std::filesystem::path& parent, const std::string& prefix, const std::string& what,
                const std::string& instead);

  std::filesystem::path path_;
};

/// A copy of a file, in a private folder and readable by this user alone, removed with this object.
class PrivateCopy {
 public:
  explicit PrivateCopy(const std::filesystem::path& file);

  const std::filesystem::path& Path() const { return path_; }

 private:
  PrivateFolder folder_;
  std::filesystem::path path_;
};

/// A file to be made under the name `target`, which is written in a private folder beside it and takes that name only
/// once it is whole: however the process ends before, a kill included, nothing is left under that name. A target that
/// is a symbolic link is refused, as the file that it points to would be written over, and so is a folder, before
/// anything is made.
class FileBeside {
 public:
  enum class Existing { Refused, Replaced };

  FileBeside(const std::filesystem::path& target, Existing existing);

  /// Where the file is to be written.
  const std::filesystem::path& Path() const { return path_; }
  /// An empty file there, which only this user may open.
  void Create() const;
  /// Lets the other users do with the file what they may with `model`, its group included; for none, nobody.
  void RestrictLike(const std::optional<std::filesystem::path>& model) const;
  /// Puts the file under the target's name.
  void Place();

 private:
  std::filesystem::path target_;
  Existing existing_;
  PrivateFolder folder_;
  std::filesystem::path path_;
};

}  // namespace hublo::host
