#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace hublo::host {

/// Settings are environment variables.
std::optional<std::string> Setting(const std::string& name);
/// A setting that turns something on with 1 and off with 0, an empty value or none. Raises for any other value,
/// which would otherwise be read as one or the other without a word.
bool Switch(const std::string& name);
/// A setting that holds a whole number, or none. Raises for any other value.
std::optional<std::uint32_t> NumberSetting(const std::string& name);

/// Runs `work` on a thread of its own, which nobody waits for: the process may end before it does.
void RunUnwaited(std::function<void()> work);

/// For this process and those that it starts.
void ChangeSetting(const std::string& name, const std::string& value);
/// Whether this process may create and remove files in the folder.
bool CanWriteIn(const std::filesystem::path& folder);
/// A folder that only this user may enter, with its parents; raises when one that exists is another user's.
void MakePrivateFolder(const std::filesystem::path& folder);

/// The folder of the running program, wherever it was started from.
std::filesystem::path ProgramFolder();
std::vector<std::filesystem::path> FilesIn(const std::filesystem::path& folder);

/// Keeps this process from leaving a core file, and other processes of its user from reading its memory, from now until
/// it ends. The programs that it starts leave no core file either.
void KeepMemoryPrivate();

bool OutputIsTerminal();
/// Whether reading the descriptor would not wait: something arrived, or the other end closed or failed.
bool HasInput(int descriptor);
enum class Readiness { Input, Output };
/// Waits up to `most` for the descriptor to be ready for reading (as HasInput) or writing; false when it is not.
bool WaitUntilReady(int descriptor, Readiness readiness, std::chrono::milliseconds most);

/// Goes on in a new process, out of reach of what ends this one: this process only waits for the new one and ends as it
/// ends. A kill of the process that the user started then cannot stop an embedded engine in the middle of a commit; the
/// new process learns of it through `StarterEnded`. Every stop signal (see CatchStopSignals) that reaches this process
/// is passed on, and the new process stops at its next safe point and says its last words; this one ends only as it
/// ends. It leaves the terminal's process group, so that an interrupt from the keyboard reaches only the process that
/// waits.
void ContinueApart();
/// Whether the process that `ContinueApart` left waiting has ended. Never in a process that did not call it.
bool StarterEnded();
/// Ends this process at once, with the code of a failure.
[[noreturn]] void EndAsFailed();

/// The process that holds a lock on the whole file, as "process 5749 (hublodb)"; nothing when the system shows none.
std::optional<std::string> LockHolderOf(const std::filesystem::path& file);

}  // namespace hublo::host
