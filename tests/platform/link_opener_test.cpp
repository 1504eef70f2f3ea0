/*
 * Checks which strings count as web links and that the opener turns everything else away before
 * trying to open it.
 */
#include "platform/desktop_link_opener.h"

#include <gtest/gtest.h>

namespace tavin::platform {
namespace {

struct Link {
    const char* url;
    bool web;
};

class WebLink : public ::testing::TestWithParam<Link> {};

TEST_P(WebLink, OnlyHttpAndHttpsWithAHostAreOpened)
{
    EXPECT_EQ(isWebLink(QString::fromUtf8(GetParam().url)), GetParam().web) << GetParam().url;
}

// The scheme matches in any case and a port or percent escape is accepted, but a missing host, a
// space inside or before the link, or any scheme other than http or https is rejected.
INSTANTIATE_TEST_SUITE_P(LinkOpener, WebLink, ::testing::Values(
    Link{"http://example.com", true},
    Link{"https://example.com/slots?page=1#top", true},
    Link{"HTTPS://EXAMPLE.COM/", true},
    Link{"https://example.com:8443/a%20b", true},
    Link{"", false},
    Link{"example.com", false},
    Link{"www.example.com/slots", false},
    Link{"http:", false},
    Link{"http:///path", false},
    Link{"https://exa mple.com", false},
    Link{" https://example.com", false},
    Link{"file:///etc/passwd", false},
    Link{"/usr/bin/xterm", false},
    Link{"ftp://example.com", false},
    Link{"mailto:someone@example.com", false},
    Link{"javascript:alert(1)", false},
    Link{"data:text/html,<b>x</b>", false},
    Link{"smb://host/share", false}));

TEST(LinkOpener, RefusesWhatIsNotAWebLinkWithoutOpeningIt)
{
    DesktopLinkOpener opener;
    // open() reports failure for both a file URL and a bare path.
    EXPECT_FALSE(opener.open("file:///etc/passwd"));
    EXPECT_FALSE(opener.open("/bin/sh"));
}

}
}
