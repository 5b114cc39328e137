#include <clocale>

namespace hublo::host {
namespace {

// Firebird's client library converts database names to the character set of the process, and in the "C" locale that a
// program starts with it refuses every accent. Our names are UTF-8 whatever the environment says.
[[maybe_unused]] const char* const kCharacterSet = std::setlocale(LC_CTYPE, "C.UTF-8");

}  // namespace
}  // namespace hublo::host
