// The help page's address: a folder's name must reach the desktop's opener as
// a path, whatever characters it holds.
#include <gtest/gtest.h>

#include "platform/common/file_url.h"

TEST(FileUrl, EncodesEveryByteThatIsNotAPlainPathCharacter) {
    struct Case {
        const char* path;
        const char* url;
    } cases[] = {
        {"/home/ann/Wibbos/help/index.htm", "file:///home/ann/Wibbos/help/index.htm"},
        {"/tmp/My Games #2/help/index.htm", "file:///tmp/My%20Games%20%232/help/index.htm"},
        {"/g/100% done?/a;b=c&d+e", "file:///g/100%25%20done%3F/a%3Bb%3Dc%26d%2Be"},
        {"/spiele/\xC3\xA9t\xC3\xA9", "file:///spiele/%C3%A9t%C3%A9"},  // UTF-8, byte by byte
        {"/a-b_c.d~e", "file:///a-b_c.d~e"},
    };
    for (const Case& c : cases) EXPECT_EQ(fileUrl(c.path), c.url) << c.path;
}
