/*
 * Checks an address, then hands it to the installed opener or, when that is empty, to the
 * desktop's. The opener is one process-wide value that InstallUrlOpener swaps.
 */
#include "platform/web_page.h"

#include <QDesktopServices>
#include <utility>

namespace {
UrlOpener &CurrentOpener() {
    static UrlOpener opener;
    return opener;
}
}  // namespace

bool IsWebAddress(const QString &address) {
    if (!address.startsWith("https://", Qt::CaseInsensitive) &&
        !address.startsWith("http://", Qt::CaseInsensitive))
        return false;
    QUrl url(address, QUrl::StrictMode);
    return url.isValid() && !url.host().isEmpty() &&
           (url.scheme() == "https" || url.scheme() == "http");
}

bool OpenWebPage(const QString &address) {
    if (!IsWebAddress(address)) return false;
    QUrl url(address, QUrl::StrictMode);
    if (const UrlOpener &opener = CurrentOpener()) return opener(url);
    return QDesktopServices::openUrl(url);
}

UrlOpener InstallUrlOpener(UrlOpener opener) { return std::exchange(CurrentOpener(), std::move(opener)); }
