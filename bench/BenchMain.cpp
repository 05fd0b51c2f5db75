/*
 * Lets the library take its own flags out of the arguments before the test environment gets them,
 * then runs the selected benchmarks.
 */
#include "support/TestEnvironment.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    const TestEnvironment environment(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
