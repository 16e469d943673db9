/* The pile analysis engine's one entry point.
 *
 * IQUARN(first, second) runs one analysis of the pile that names.dat, in the
 * current working directory, describes.  The host and the library must agree
 * on the two interface values: a first value other than QUARN_INTERFACE_ID
 * returns 2, a second value other than QUARN_INTERFACE_VERSION returns 1, and
 * in both cases no file is touched.  Otherwise the result is 0 when the run
 * finished and 1 when a check or an input error stopped it.
 *
 * One analysis at a time in a process: calls must not overlap.
 */
#ifndef QUARN_QUARN_H
#define QUARN_QUARN_H

#include <stdint.h>

#define QUARN_INTERFACE_ID 20917
#define QUARN_INTERFACE_VERSION 3

#if defined(_WIN32)
#define QUARN_CALL __stdcall
#if defined(QUARN_BUILDING_LIBRARY)
#define QUARN_API __declspec(dllexport)
#else
#define QUARN_API __declspec(dllimport)
#endif
#else
#define QUARN_CALL
#define QUARN_API __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
extern "C" {
#endif

QUARN_API int32_t QUARN_CALL IQUARN(int32_t first, int32_t second);

#ifdef __cplusplus
}
#endif

#endif /* QUARN_QUARN_H */
