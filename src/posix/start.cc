// Start-up of the POSIX program: the command line goes to the front end as
// the system gives it.
#include "front_end.h"

int main(int argc, char **argv)
{
    return balvinor_main(argc, argv);
}
