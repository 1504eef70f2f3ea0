#pragma once
#include <QString>

namespace tavin::platform {

class LinkOpener {
public:
    virtual ~LinkOpener() = default;
    // Opens a web address in the desktop's browser; false when that failed.
    virtual bool open(const QString& url) = 0;
    // The system's error number of the last failed open.
    virtual int lastError() const = 0;
};

}
