#pragma once
// The reference tables of the demo desk, read once per process, for the targets that import.

#include "fuzz_support.h"
#include "import/reference_tables.h"

namespace tw::fuzz {

inline const ReferenceTables& ExampleTables() {
    static const ReferenceTables tables = [] {
        ReferenceTables t;
        QuietPrompter quiet;
        LoadReferenceTables(t, TARNWICK_EXAMPLES "/data", quiet);
        return t;
    }();
    return tables;
}

}  // namespace tw::fuzz
