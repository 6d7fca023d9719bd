/*
 * Raises one wxWidgets assertion with the program's handler installed, captures standard error
 * meanwhile, and checks the line that was written.
 */
#include "ui/app/AssertionLog.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(AssertionLogTest, AnAssertionIsALineOnStandardErrorAndTheProgramGoesOn)
{
    const wxAssertHandler_t previous = LogAssertionsToStandardError();
    ::testing::internal::CaptureStderr();
    wxFAIL_MSG("can't check this item");
    const std::string logged = ::testing::internal::GetCapturedStderr();
    // Put back before the checks, so later assertions reach the earlier handler.
    wxSetAssertHandler(previous);
    EXPECT_NE(logged.find("can't check this item"), std::string::npos) << logged;
    EXPECT_NE(logged.find("AssertionLogTest.cpp"), std::string::npos) << logged;
    EXPECT_EQ(logged.back(), '\n');
}

} // namespace
