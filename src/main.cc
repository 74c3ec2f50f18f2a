// Balvinor: tells which release of DOOM, DOOM II, The Ultimate DOOM, Heretic
// or Hexen a game executable is. This is the front end: banner, arguments
// and usage.
#include <string.h>

#include "front_end.h"
#include "identify.h"
#include "platform.h"
#include "target.h"

char doompath[path_size];

// BALVINOR_VERSION comes from the build, which has the one version.
static const char banner[] =
    "Balvinor v" BALVINOR_VERSION " - Versiondetector for DOOM, DOOM][, Heretic or Hexen\n"
    "Written by the Balvinor developers, 2026.";

static const char *const help_words[] = {"-?", "-h", "--help"};

static void show_usage()
{
    print("\nusage: Balvinor [--help]|[<doompath>]");
    print("\n\n  --help         shows this help");
    print("\n  <doompath>     path to your DOOM Game + name of executable");
    print("\n\nexample: Balvinor c:\\games\\doom\\doom.exe");
}

void show_banner()
{
    print("%s\n", banner);
}

void identify_path(const char *path)
{
    // A cut path could name another file, so a path that does not fit is
    // refused whole.
    if (path_length(path) > path_max || strlen(path) >= sizeof doompath) {
        print("\n*** Balvinor: path longer than %llu %s.",
              static_cast<unsigned long long>(path_max), path_unit);
        return;
    }
    strcpy(doompath, path);
    identify_executable();
}

// The exit status is 1 whatever happened: callers have always seen it so.
int balvinor_main(int argc, char **argv)
{
    show_banner();

    if (argc != 2) {
        show_usage();
        return 1;
    }
    for (const char *word : help_words) {
        if (strcmp(argv[1], word) == 0) {
            show_usage();
            return 1;
        }
    }
    identify_path(argv[1]);
    return 1;
}
