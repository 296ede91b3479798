/*
 * Checks which addresses are passed on to the installed page opener. A logging opener stands in
 * for the browser and records what reaches it, so a refused address shows both as a false result
 * and as a missing record.
 */
#include "platform/services/WebPage.h"

#include <gtest/gtest.h>

#include "platform/services/LoggedWebPageOpener.h"
#include "support/EngineTest.h"

namespace OrcaWorks::Platform {
namespace {

class WebPageTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto logged = std::make_unique<LoggedWebPageOpener>();
        // Taken before the move, since ownership then passes to WebPage; the pointer is good only
        // while that opener stays installed.
        opener = logged.get();
        WebPage::SetOpener(std::move(logged));
    }
    LoggedWebPageOpener* opener = nullptr;
};

TEST_F(WebPageTest, OnlyWebAddressesReachTheBrowser) {
    EXPECT_TRUE(WebPage::Open("https://example.com/privacy"));
    // The scheme is matched without regard to case.
    EXPECT_TRUE(WebPage::Open("HTTP://example.com/"));
    EXPECT_TRUE(log.Contains(LogLevel::Information, "Opening web page: https://example.com/privacy"));
    for (const char* refused : {"", "file:///etc/passwd", "/usr/bin/xterm", "javascript:alert(1)", "https://",
                                "https://example.com/a b", "https://example.com/\n--flag"}) {
        EXPECT_FALSE(WebPage::Open(refused)) << refused;
    }
    EXPECT_EQ(opener->Opened().size(), 2u);
    EXPECT_EQ(log.Count("Refused to open 'file:///etc/passwd': only http and https addresses are opened."), 1);
}

}  // namespace
}  // namespace OrcaWorks::Platform
