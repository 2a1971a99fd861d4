#pragma once
// How the tests print the project's records in a failed expectation: their
// fields by name, not the bytes of the object. (Qt's values: QtPrinters.h.)
#include <gtest/gtest.h>
#include <ostream>
#include "WebService/NSCustomResult.h"

inline void PrintTo(const NSCustomResult &r, std::ostream *os)
{
    *os << "{result " << ::testing::PrintToString(r.result) << ", message " << ::testing::PrintToString(r.message)
        << ", operationNumber " << ::testing::PrintToString(r.operationNumber) << '}';
}
