#pragma once
// Help pages and the web site open in the desktop's browser. Where there is
// none the operator is told where the page is, rather than nothing happening.

#include <QUrl>
#include <functional>

namespace varnel::ui {

// Opens the address through xdg-open (else Qt's own way to the desktop).
// False when nothing can open it at all; `failed` runs later when xdg-open
// ends without having opened it (it waits for some browsers to end, so it is
// never waited for).
bool OpenInBrowser(const QUrl& url, std::function<void()> failed);

}  // namespace varnel::ui
