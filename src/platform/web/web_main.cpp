// web_main.cpp -- the process entry in the browser: the player's files read
// back from the browser's storage, the packed game folder as the working
// directory, then the game. When the player leaves through Exit, the page
// says that the game has ended.
#include <emscripten/emscripten.h>
#include <unistd.h>

#include "platform/platform.h"
#include "platform/web/web_backend.h"

EM_JS(void, webShowEnded, (), { wibbosPage.ended(); });

int main() {
    webFilesStart();
    if (chdir("/game") != 0) return 1;
    int code = gameMain();
    webShowEnded();
    return code;
}
