/* A Windows test host: loads quarn.dll with LoadLibrary as the host
 * application does, finds IQUARN with GetProcAddress, checks that wrong
 * interface values are refused with 2 or 1 and leave the run directory as it
 * was, then runs the analysis that DIR/names.dat describes with DIR as the
 * working directory.
 *
 * Usage: quarn_test_host DLL DIR
 * Exit status: the status the analysis returned (0 or 1); 3 when a check
 * failed; 4 when the DLL or its entry point could not be found.
 */
#include <windows.h>

#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include "quarn/quarn.h"

/* The entry's type taken from the public header's own declaration, so that
 * the calls below use the calling convention the header gives every host. */
typedef __typeof__(IQUARN) QuarnEntry;

/* Room for the listing of a run directory: a few files with their sizes and
 * times. */
#define LISTING_SIZE 8192

/* Names, sizes and last-write times of the files in the working directory,
 * one per line, in the order the directory gives them. */
static int ListDirectory(char* listing, size_t size) {
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA("*", &found);
    size_t used = 0;
    listing[0] = '\0';
    if (search == INVALID_HANDLE_VALUE) return 0;
    do {
        const int n = snprintf(listing + used, size - used, "%s %lu %lu %lu %lu\n", found.cFileName,
                               (unsigned long)found.nFileSizeHigh, (unsigned long)found.nFileSizeLow,
                               (unsigned long)found.ftLastWriteTime.dwHighDateTime,
                               (unsigned long)found.ftLastWriteTime.dwLowDateTime);
        if (n < 0 || (size_t)n >= size - used) {
            FindClose(search);
            return 0;
        }
        used += (size_t)n;
    } while (FindNextFileA(search, &found));
    FindClose(search);
    return 1;
}

struct RefusedCall {
    int32_t first;
    int32_t second;
    int32_t expected;
    const char* what;
};

/* A wrong first value gives 2 whatever the second; the right first value
 * with a wrong second gives 1. */
static const struct RefusedCall kRefusedCalls[] = {
    {QUARN_INTERFACE_ID + 1, QUARN_INTERFACE_VERSION, 2, "first value one too large"},
    {QUARN_INTERFACE_ID - 1, QUARN_INTERFACE_VERSION + 1, 2, "first value one too small, second wrong too"},
    {0, 0, 2, "both values zero"},
    {INT32_MIN, QUARN_INTERFACE_VERSION, 2, "first value the most negative integer"},
    {QUARN_INTERFACE_VERSION, QUARN_INTERFACE_ID, 2, "the two values swapped"},
    {QUARN_INTERFACE_ID, QUARN_INTERFACE_VERSION + 1, 1, "second value one too large"},
    {QUARN_INTERFACE_ID, QUARN_INTERFACE_VERSION - 1, 1, "second value one too small"},
    {QUARN_INTERFACE_ID, INT32_MAX, 1, "second value the largest integer"},
};

int main(int argc, char** argv) {
    static char before[LISTING_SIZE];
    static char after[LISTING_SIZE];
    HMODULE library;
    QuarnEntry* entry;
    size_t i;
    int failed = 0;
    int32_t status;

    if (argc != 3) {
        fprintf(stderr, "usage: quarn_test_host DLL DIR\n");
        return 4;
    }
    library = LoadLibraryA(argv[1]);
    if (library == NULL) {
        fprintf(stderr, "quarn_test_host: cannot load %s (error %lu)\n", argv[1], (unsigned long)GetLastError());
        return 4;
    }
    /* GetProcAddress returns a generic function pointer; the entry's own
     * type is restored through the one type that converts to every other. */
    entry = (QuarnEntry*)(void (*)(void))GetProcAddress(library, "IQUARN");
    if (entry == NULL) {
        fprintf(stderr, "quarn_test_host: %s exports no IQUARN\n", argv[1]);
        return 4;
    }
    if (!SetCurrentDirectoryA(argv[2])) {
        fprintf(stderr, "quarn_test_host: cannot change to %s\n", argv[2]);
        return 4;
    }

    for (i = 0; i < sizeof kRefusedCalls / sizeof kRefusedCalls[0]; ++i) {
        const struct RefusedCall* c = &kRefusedCalls[i];
        int32_t result;
        if (!ListDirectory(before, sizeof before)) {
            fprintf(stderr, "quarn_test_host: cannot list %s\n", argv[2]);
            return 4;
        }
        result = entry(c->first, c->second);
        if (result != c->expected) {
            fprintf(stderr, "FAIL %s: IQUARN(%ld, %ld) returned %ld, expected %ld\n", c->what, (long)c->first,
                    (long)c->second, (long)result, (long)c->expected);
            failed = 1;
        }
        if (!ListDirectory(after, sizeof after) || strcmp(before, after) != 0) {
            fprintf(stderr, "FAIL %s: the call changed the run directory\n--- before\n%s--- after\n%s", c->what,
                    before, after);
            failed = 1;
        }
    }

    status = entry(QUARN_INTERFACE_ID, QUARN_INTERFACE_VERSION);
    printf("quarn_test_host: IQUARN returned %ld\n", (long)status);
    FreeLibrary(library);
    if (failed) return 3;
    return (int)status;
}
