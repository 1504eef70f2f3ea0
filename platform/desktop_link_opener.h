#pragma once
#include "platform/link_opener.h"

namespace tavin::platform {

// Opens only web addresses, so that no link can start a program or open a file.
class DesktopLinkOpener : public LinkOpener {
public:
    bool open(const QString& url) override;
    int lastError() const override { return lastError_; }

private:
    int lastError_ = 0;
};

// True for a well-formed http or https address with a host.
bool isWebLink(const QString& url);

}
