/*
 * Accepts a URL only when it is an http or https address with a host, and only then passes it to
 * QDesktopServices. open stores an errno-style code in lastError_ whenever it fails.
 */
#include "platform/desktop_link_opener.h"

#include <QDesktopServices>
#include <QUrl>

#include <cerrno>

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
    if (link.isEmpty()) {
        // A rejected address gives EINVAL, and no opener is tried.
        lastError_ = EINVAL;
        return false;
    }
    // errno is cleared first so that a stale value is not reported as this attempt's cause.
    errno = 0;
    if (QDesktopServices::openUrl(link))
        return true;
    // Without a reason from the attempt, it is that no opener program could be started.
    lastError_ = errno != 0 ? errno : ENOENT;
    return false;
}

}
