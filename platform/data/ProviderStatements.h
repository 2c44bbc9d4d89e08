// How many statements the data providers of this process have run to read
// rows: each page's count, each page's rows and each nested read (one per
// master row, or one per batch of masters). Benchmarks and tests take the
// difference around a fetch to tell a batched nested read from one that
// runs a statement per master. Kept apart from Provider.h so that the
// few readers of the figure do not rebuild with every provider change.
#pragma once

#include <cstdint>

int64_t ProviderReadStatements();
// Of those, how many the database had to prepare first: a nested read runs
// its one prepared statement again for each master of a fetch.
int64_t ProviderReadPreparations();
