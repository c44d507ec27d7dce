/*
 * Registers two component types, each under the name of its class.
 */
#include "shell/bundle/register_bundle.h"

#include "shell/bundle/asset_loader.h"
#include "shell/bundle/decryptload.h"

void registerBundleComponents(engine::Registry& r) {
    r.add<assetLoader>("assetLoader");
    r.add<decryptload>("decryptload");
}
