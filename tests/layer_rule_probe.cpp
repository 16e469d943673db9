// A file of the methods folder that includes a header of the report folder,
// which comes later in the flow of an analysis: it must not compile.
#include "report/capacity_tables.h"
