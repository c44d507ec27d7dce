/*
 * Makes the report components of grades 6 to 9 known to the engine's registry in one call. The
 * grades reuse the same class names, so each registered name carries its namespace; the bare class
 * name would not tell the four apart.
 */
#include "shell/report/register_report.h"

#include "shell/report/get_analytics.h"
#include "shell/report/graphmaking.h"
#include "shell/report/totalprefs.h"

void registerReportComponents(engine::Registry& r) {
    r.add<Class6::graphmaking>("Class6.graphmaking");
    r.add<Class7::graphmaking>("Class7.graphmaking");
    r.add<Class8::graphmaking>("Class8.graphmaking");
    r.add<Class9::graphmaking>("Class9.graphmaking");
    r.add<Class6::GetAnalytics>("Class6.GetAnalytics");
    r.add<Class7::GetAnalytics>("Class7.GetAnalytics");
    r.add<Class8::GetAnalytics>("Class8.GetAnalytics");
    r.add<Class9::GetAnalytics>("Class9.GetAnalytics");
    r.add<Class6::totalprefs>("Class6.totalprefs");
    r.add<Class7::totalprefs>("Class7.totalprefs");
    r.add<Class8::totalprefs>("Class8.totalprefs");
    r.add<Class9::totalprefs>("Class9.totalprefs");
}
