#include "platform/desktop_link_opener.h"

#include <QDesktopServices>
#include <QUrl>

namespace tavin::platform {

namespace {

QUrl webUrl(const QString& url)
{
    const QUrl parsed(url, QUrl::StrictMode);
    const QString scheme = parsed.scheme();
    if (!parsed.isValid() || parsed.host().isEmpty() || (scheme != u"http" && scheme != u"https"))
        return {};
    return parsed;
}

}

bool isWebLink(const QString& url)
{
    return !webUrl(url).isEmpty();
}

bool DesktopLinkOpener::open(const QString& url)
{
    const QUrl link = webUrl(url);
    return !link.isEmpty() && QDesktopServices::openUrl(link);
}

}
