/* win32_vorbis.c -- the Ogg Vorbis decoder the music stream plays through,
   built once from the Debian single-file library. */
#include <stb_vorbis.h>
