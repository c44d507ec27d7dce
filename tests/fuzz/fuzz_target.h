#pragma once

#include <cstddef>
#include <cstdint>

// The entry every target defines: libFuzzer calls it, and so does the replay program of the plain
// builds, once per kept input. It returns 0; a fault shows as a crash or a sanitizer report.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

// Aborts with `what` on standard error: a broken promise of the code under test (a value stored but
// not read back, a record that reads differently once written).
[[noreturn]] void fuzzFault(const char* what);
