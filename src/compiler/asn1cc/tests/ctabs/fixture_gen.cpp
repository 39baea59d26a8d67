// Writes every fixture module through OutFiles under <dir>/exports/, for the
// compile and layout checks of the generated C.
#include <unistd.h>

#include <cstdio>

#include "ctabs/value_limits.h"
#include "fixtures.h"

int main(int argc, char** argv)
{
    if (argc != 2 || chdir(argv[1]) != 0) {
        fprintf(stderr, "usage: %s <existing output dir>\n", argv[0]);
        return 2;
    }
    for (const Fixture& fixture : AllFixtures()) {
        // As if each output came from a run of its own, so equal modules
        // give equal private names and must still link together.
        ResetValueArrayNames();
        std::unique_ptr<CodecTabs> tabs = MakeFixture(fixture);
        Ret ret = tabs->OutFiles();
        if (ret != RET_OK) {
            fprintf(stderr, "%s: OutFiles returned %d\n", fixture.name, static_cast<int>(ret));
            return 1;
        }
    }
    return 0;
}
