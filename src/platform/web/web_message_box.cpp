// web_message_box.cpp -- placeholder message boxes for the web backend: the
// browser's own alert and confirm, which block the page until answered.
// The real boxes (web-ui) replace this file.
#include <emscripten/emscripten.h>

#include "platform/platform.h"

EM_JS(int, webAskBox, (const char* text, const char* caption, int yesNo), {
    const message = UTF8ToString(caption) + "\n\n" + UTF8ToString(text);
    if (yesNo) return window.confirm(message) ? 1 : 0;
    window.alert(message);
    return 1;
});

PlatAnswer platMessageBox(const char* text, const char* caption, PlatButtons buttons, PlatIcon) {
    bool yesNo = buttons == PlatButtons::yesNo;
    int answer = webAskBox(text, caption, yesNo ? 1 : 0);
    if (!yesNo) return PlatAnswer::ok;
    return answer ? PlatAnswer::yes : PlatAnswer::no;
}
