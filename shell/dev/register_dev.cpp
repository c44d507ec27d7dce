/*
 * Registers the development components by name; those in the Class7 namespace carry it as a dotted
 * prefix.
 */
#include "shell/dev/register_dev.h"

#include "shell/dev/dev_login.h"
#include "shell/dev/newscore.h"

void registerDevComponents(engine::Registry& r) {
    r.add<WebApi>("WebApi");
    r.add<apiTest>("apiTest");
    r.add<Class7::newscore>("Class7.newscore");
    r.add<Class7::loading>("Class7.loading");
    r.add<AssetsBundleLoad>("AssetsBundleLoad");
}
