#include "app/qvtool/Commands.h"
namespace qvtool { int RunCheck(const std::vector<std::string>&) { return 2; } }
