#pragma once
// The folder for what tests leave behind to be looked at (rendered windows,
// printed pages): $CVN_TEST_OUTPUT when set, else test-output/ in the build
// folder. Never a folder that other checkouts share, so suites running side
// by side do not overwrite each other's files between a write and its
// reading back. Created when missing.
#include <QString>

namespace testsupport {

QString testOutputDir();

} // namespace testsupport
