// StoreFaults: makes the writes of one preferences key fail, the way a full
// disk or an I/O error fails a set, so that a test can cut a change of several
// keys short between two of its writes.
#pragma once

#include <string>

namespace testing_support {

/// From now on every set of `key` in the store file `file` fails (an SQLite
/// trigger aborts it); "" lets every key be written again. Another connection
/// than the game's does it, as another program could.
void FailWritesOf(const std::string& file, const std::string& key);

}  // namespace testing_support
