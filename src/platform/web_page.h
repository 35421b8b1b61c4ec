#pragma once
// The product's web page. Only an address that starts with "https://" or "http://" and names a
// host is opened, with the desktop's URL opener and never through a shell; anything else, the
// empty address included, does nothing.
#include <QString>
#include <QUrl>
#include <functional>

// Whether an address may be opened.
bool IsWebAddress(const QString &address);
// Opens the address when it may be opened; false when it was refused or the opener failed.
bool OpenWebPage(const QString &address);

// The opener used (QDesktopServices::openUrl unless replaced); tests install their own.
using UrlOpener = std::function<bool(const QUrl &)>;
// Installs an opener (an empty one restores the desktop's) and returns the previous one.
UrlOpener InstallUrlOpener(UrlOpener opener);
