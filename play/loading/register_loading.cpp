/*
 * Registers the loaders and spinners of grades 6 to 9, each under its grade's prefix, since the
 * plain names Loader and LoadRot repeat from grade to grade.
 */
#include "play/loading/register_loading.h"

#include "play/loading/load_rot.h"
#include "play/loading/loader.h"

void registerLoadingComponents(engine::Registry& r) {
    r.add<Class6::Loader>("Class6.Loader");
    r.add<Class7::Loader>("Class7.Loader");
    r.add<Class8::Loader>("Class8.Loader");
    r.add<Class9::Loader>("Class9.Loader");
    r.add<Class6::LoadRot>("Class6.LoadRot");
    r.add<Class7::LoadRot>("Class7.LoadRot");
    r.add<Class8::LoadRot>("Class8.LoadRot");
    r.add<Class9::LoadRot>("Class9.LoadRot");
}
