/* The Ogg Vorbis decoder, compiled once into the library. */
#include <stb_vorbis.h>
