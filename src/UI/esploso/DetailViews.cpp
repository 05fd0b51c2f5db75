/*
 * Registers a detail view class for each section; only section 3 gets its own.
 */
#include "UI/esploso/DetailViews.h"

#include "UI/esploso/s3_QoEsploso.h"

void DetailViews::install()
{
    for (const char* section : {"1", "2", "4", "5"})
        detailViews().add<QoEsploso>(section);
    detailViews().add<s3_QoEsploso>("3");
}
