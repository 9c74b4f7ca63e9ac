#include "app/qvtool/Commands.h"
namespace qvtool {
int RunHtml(const std::vector<std::string>&) { return 2; }
}  // namespace qvtool
