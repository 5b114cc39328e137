#pragma once

#include <functional>
#include <string>

namespace hublo::host {

/// While one lives, it hears whether a program started meanwhile prints a line that begins with `words`: what a tool
/// did, for work that must know it after the tool failed or was stopped, when nothing but the tool's word tells it.
class ListenToTools {
 public:
  explicit ListenToTools(std::string words);
  ListenToTools(const ListenToTools&) = delete;
  ListenToTools& operator=(const ListenToTools&) = delete;
  ~ListenToTools();

  bool Heard() const;
  /// `ended` is called once a program that printed the words ends well, from the thread that waited for it.
  void WhenEndedWell(std::function<void()> ended);
};

}  // namespace hublo::host
