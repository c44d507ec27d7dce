#pragma once

#include <string>

#include "standin/store.h"

namespace standin {

struct SeedOptions {
    int passwordIterations = 0;  // 0: the crypto default
};

// Loads every *.json of `dir`, in name order, into the store. A file is an object whose members
// "countries", "classes" (with their subjects and chapters), "bundles", "students" and "parents"
// (with their children) are each optional. Catalogue rows are written over by id; accounts and
// children are added only when their user name or student code is new, so seeding again adds
// nothing and keeps passwords changed since. Returns false, with `error` set, on a file that is not
// such JSON; the store is then left as it was.
bool seedStore(Store& store, const std::string& dir, const SeedOptions& options, std::string& error);

}  // namespace standin
