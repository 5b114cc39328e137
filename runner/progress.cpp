#include "runner/progress.h"

#include "framework/util.h"

namespace hublo::runner {
namespace {

constexpr std::string_view kClearLine = "\r\033[K";
// A line that wrapped could not be cleared.
constexpr std::string_view kWrapOff = "\033[?7l";
constexpr std::string_view kWrapOn = "\033[?7h";

}  // namespace

Progress::~Progress() {
  if (terminal_) out_ << kClearLine << std::flush;
}

void Progress::BeginRelease(Release release) {
  heading_ = Format("[%d/%d] %s", ++begun_, releases_, release.Text());
  Show(terminal_ ? "" : heading_);
}

void Progress::Show(std::string_view message) {
  if (terminal_) {
    out_ << kClearLine << kWrapOff << heading_ << ' ' << message << kWrapOn << std::flush;
  } else {
    out_ << message << std::endl;
  }
}

}  // namespace hublo::runner
