// SPDX-License-Identifier: GPL-3.0-or-later
// The configuration file: whatever it holds, the settings read lie within
// their ranges, and the file the reading leaves (as read, or rewritten with
// the defaults) reads back to the same settings once saved.
#include <cstdint>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "settings/Config.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string folder = qvfuzz::ScratchFolder() + "/";
  qvfuzz::WriteScratch(qv::kConfigFileName, data, size);
  qv::Settings first;
  qv::RecentLines recent;
  const qv::ConfigReadResult result = qv::ReadcfgFile(folder, first, recent);
  FUZZ_CHECK(qv::SettingOutOfRange(first).empty());
  if (!result.read) {
    FUZZ_CHECK(first == qv::DefaultSettings(folder));
    FUZZ_CHECK(!result.rewriteFailed);
  }

  FUZZ_CHECK(qv::SavecfgFile(folder, first, recent));
  qv::Settings second;
  qv::RecentLines recentAgain;
  const qv::ConfigReadResult again = qv::ReadcfgFile(folder, second, recentAgain);
  FUZZ_CHECK(again.read);
  FUZZ_CHECK(second == first);
  FUZZ_CHECK(recentAgain == recent);
  return 0;
}
