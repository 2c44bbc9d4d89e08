// The desktop's services: opening an address in the user's default program
// (a web page in the browser, a file in its viewer). Every caller goes
// through here, so that tests can see what would be opened instead of
// starting a browser.
//
//   if (!OpenUrl(QUrl(QStringLiteral("https://example.org/")))) ...
#pragma once

#include <QUrl>
#include <functional>

// Hands the address to the desktop; false when nothing could open it.
bool OpenUrl(const QUrl& url);

// Replaces the desktop (tests); an empty hook puts it back.
using TOpenUrlHook = std::function<bool(const QUrl& url)>;
void SetOpenUrlHook(TOpenUrlHook hook);
