#pragma once
// Opening addresses outside the program (web pages, the program's help files). Every
// link the program offers goes through one check and one replaceable opener, so that
// a link from a setting or a file cannot start an arbitrary program, and tests never
// launch a browser.
#include <QString>
#include <QUrl>

#include <functional>

class QWidget;

// The opener in use hands a checked address to the desktop (QDesktopServices).
using TUrlOpener = std::function<bool(const QUrl& url)>;
// Installs an opener (nullptr: back to the desktop) and returns the one it replaces
// (nullptr for the desktop's). Main thread only.
TUrlOpener SetUrlOpener(TUrlOpener opener);

// The address as a URL that may be opened, or an invalid URL when it may not. Allowed:
// http and https addresses with a host; the program's own help files, that is an
// existing file in the help, Doc or video folder of the program folder, given as a
// path (absolute, or relative to the program folder as "help\\help.chm") or as a
// file: URL.
QUrl OpenableLinkUrl(const QString& address);

// Opens the address when it is allowed; otherwise shows an error box saying the address
// is refused and opens nothing. True when the opener reported success.
bool OpenLinkAddress(const QString& address);
