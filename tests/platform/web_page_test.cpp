/*
 * Puts a recording function in place of the real opener, so no browser starts, and compares what
 * OpenWebPage returns with what reached the opener. The previous opener goes back at the end
 * because the recorder refers to a local list.
 */
#include <gtest/gtest.h>

#include "platform/web_page.h"

TEST(WebPage, OnlyHttpAndHttpsAddressesReachTheOpener) {
    QList<QUrl> opened;
    UrlOpener previous = InstallUrlOpener([&](const QUrl &url) {
        opened << url;
        return true;
    });
    // The scheme's case is ignored, but a leading space, a missing host or a space inside the host
    // is enough to refuse an address.
    struct Case { const char *address; bool opens; } cases[] = {
        {"https://quorvanel.example/2010", true},
        {"http://quorvanel.example", true},
        {"HTTPS://quorvanel.example", true},
        {"", false},
        {"file:///etc/passwd", false},
        {"javascript:x", false},
        {"https://", false},
        {" https://quorvanel.example", false},
        {"ftp://quorvanel.example", false},
        {"quorvanel.example", false},
        {"https://bad host/", false},
    };
    for (const Case &c : cases) {
        opened.clear();
        EXPECT_EQ(OpenWebPage(c.address), c.opens) << c.address;
        EXPECT_EQ(opened.size(), c.opens ? 1 : 0) << c.address;
    }
    OpenWebPage("https://quorvanel.example/a?b=c");
    EXPECT_EQ(opened.value(0).toString(), "https://quorvanel.example/a?b=c");
    InstallUrlOpener(previous);
}
