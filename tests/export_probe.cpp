// A shared library that exports more than the entry point, with the kinds of
// symbol the standard library's templates bring in: the export check must
// refuse it.
#include <cstdint>

extern "C" __attribute__((visibility("default"))) int32_t IQUARN(int32_t first, int32_t second) {
    return first + second;
}

template <typename T>
T Twice(T value) {
    return value + value;
}
template int Twice<int>(int);  // a weak symbol

inline int probeCounter = 0;  // a unique object
int* ProbeCounter() { return &probeCounter; }
