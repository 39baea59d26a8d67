// Objects made with plain `new`: clang clears them with 16-byte vector
// stores, assuming operator new returns 16-byte aligned memory, and GCC
// assumes malloc results are at least 8-aligned. A 40-byte object from a
// table of 4- or 8-byte steps breaks both.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

struct S {
    long a;
    double b[4];
};  // 40 bytes

int main()
{
    S *keep[1000];
    for (int i = 0; i < 1000; i++)
        keep[i] = new S();
    for (int i = 0; i < 1000; i++) {
        // Through a volatile, so that the compiler cannot fold the test
        // away on the very assumption under test.
        volatile std::uintptr_t address = reinterpret_cast<std::uintptr_t>(keep[i]);
        if ((address & 15) != 0 || keep[i]->a != 0 || keep[i]->b[3] != 0) {
            std::printf("object %d at %p\n", i, static_cast<void *>(keep[i]));
            return 1;
        }
    }
    for (int i = 0; i < 1000; i++)
        delete keep[i];
    std::puts("ok");
    return 0;
}
